/*
 * Turns database names into ASCII Pascal identifiers, keeps the names of one scope distinct, and
 * wraps free text in comments. PascalIdentifier puts a prefix before the spelling built by
 * AppendSpelling, which takes non-ASCII characters through their pinyin or code point, and then
 * repairs the whole against leading digits, reserved words and excess length. Two names can still
 * end up spelled alike, so uniqueness comes separately from PascalScope, whose hash and comparison
 * must fold case and stop at the same 255 bytes.
 */
#include "fragments/PascalNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/CodePage.h"
#include "core/Text.h"
#include "fragments/Pinyin.h"
#include "fragments/AsciiWords.h"

namespace scribant {

namespace {

// Sorted as LessIgnoringAsciiCase orders them.
constexpr std::string_view kReservedWords[] = {
    "and", "array", "as", "asm", "at", "automated", "begin", "bitpacked", "case", "class", "const",
    "constructor", "destructor", "dispinterface", "div", "do", "downto", "else", "end", "except",
    "exports", "file", "finalization", "finally", "for", "function", "goto", "if", "implementation",
    "in", "inherited", "initialization", "inline", "interface", "is", "label", "library", "mod",
    "nil", "not", "object", "of", "on", "or", "otherwise", "out", "packed", "private", "procedure",
    "program", "property", "protected", "public", "published", "raise", "record", "repeat",
    "resourcestring", "set", "shl", "shr", "strict", "string", "then", "threadvar", "to", "try",
    "type", "unit", "until", "uses", "var", "while", "with", "xor",
};
// A word added out of order stops the build here.
static_assert(std::ranges::is_sorted(kReservedWords, LessIgnoringAsciiCase{}));

bool IsWordCharacter(char32_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; }

// The code points of code-page text; a surrogate pair is joined into one.
std::u32string CodePoints(std::string_view text)
{
    const std::u16string units = DecodeToUtf16(text);
    std::u32string points;
    points.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
        // The low half is consumed by ++i, so it isn't visited again. For D83D DE00 the sum is
        // 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its partner is kept as its own
        // value.
        points += pair ? 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00) : unit;
    }
    return points;
}

void AppendNonAscii(std::string& out, char32_t c)
{
    const std::string_view pinyin = PinyinOf(c);
    if (!pinyin.empty()) {
        // The capital marks where each syllable starts, so readings that follow one another stay
        // legible.
        out += static_cast<char>(pinyin[0] - 'a' + 'A');
        out += pinyin.substr(1);
        return;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U%04X", static_cast<unsigned>(c));
    out += code;
}

}  // namespace

bool IsPascalReservedWord(std::string_view word) { return InWordList(kReservedWords, word); }

bool IsPascalIdentifier(std::string_view text)
{
    if (text.empty() || text.size() > kPascalSignificantLength) return false;
    // Tests only the first byte; the loop below accepts digits anywhere.
    if (IsAsciiDigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!IsWordCharacter(static_cast<unsigned char>(c))) return false;
    return !IsPascalReservedWord(text);
}

namespace {

// Appends the spelling of `name` to `out`. ASCII names, the common case, are
// copied a run of word characters at a time; others are decoded first.
void AppendSpelling(std::string& out, std::string_view name)
{
    // Both branches must treat gaps alike, since a name's spelling may not depend on which one
    // handles it: a run of other ASCII gives one "_", also at the start or end of the name.
    if (IsAscii(name)) {
        for (size_t at = 0; at < name.size();) {
            size_t end = at;
            while (end < name.size() && IsWordCharacter(static_cast<unsigned char>(name[end]))) ++end;
            out.append(name.substr(at, end - at));
            if (end == name.size()) break;
            out += '_';
            // Skips the rest of the gap already written as "_". In "a - b" this moves from index 1
            // to 4, giving a_b.
            for (at = end; at < name.size() && !IsWordCharacter(static_cast<unsigned char>(name[at]));) ++at;
        }
        return;
    }
    bool inGap = false;
    for (const char32_t c : CodePoints(name)) {
        // Non-ASCII characters never count as a gap. They end one, so punctuation on each side of
        // such a character gives two separate "_".
        const bool gap = c < 0x80 && !IsWordCharacter(c);
        if (gap && !inGap) out += '_';
        inGap = gap;
        if (gap) continue;
        if (c < 0x80)
            out += static_cast<char>(c);
        else
            AppendNonAscii(out, c);
    }
}

}  // namespace

std::string IdentifierSpelling(std::string_view name)
{
    std::string out;
    AppendSpelling(out, name);
    return out;
}

std::string PascalIdentifier(std::string_view prefix, std::string_view name)
{
    std::string id;
    id.reserve(prefix.size() + name.size() + 1);
    id += prefix;
    AppendSpelling(id, name);
    // The checks look at prefix and spelling together: 1st alone becomes _1st, but with the prefix
    // "p" it is p1st and needs no repair.
    if (id.empty() || IsAsciiDigit(static_cast<unsigned char>(id[0])))
        id.insert(0, "_");
    else if (IsPascalReservedWord(id))
        id += '_';
    // Cut last, so that an added "_" counts towards the limit. With an ASCII prefix every byte is
    // a whole character, so the cut can't split one.
    if (id.size() > kPascalSignificantLength) id.resize(kPascalSignificantLength);
    return id;
}

size_t PascalScope::FoldedHash::operator()(std::string_view name) const
{
    // Eight bytes at a time, each with bit 5 set: names that differ only in
    // ASCII case hash alike, as FoldedEqual requires.
    constexpr uint64_t kCaseBits = 0x2020202020202020ull;
    const std::string_view significant = name.substr(0, kPascalSignificantLength);
    uint64_t hash = significant.size();
    for (size_t at = 0; at < significant.size(); at += 8) {
        uint64_t word = 0;
        // The final word may be short; its unused bytes stay zero before the case bits are set.
        // Setting bit 5 also merges some characters that aren't letters, which costs only a
        // collision, as FoldedEqual decides.
        std::memcpy(&word, significant.data() + at, std::min<size_t>(8, significant.size() - at));
        hash = (hash ^ (word | kCaseBits)) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    return hash;
}

bool PascalScope::FoldedEqual::operator()(std::string_view a, std::string_view b) const
{
    return EqualsIgnoringAsciiCase(a.substr(0, kPascalSignificantLength), b.substr(0, kPascalSignificantLength));
}

void PascalScope::Reserve(std::string_view name) { taken_.emplace(name); }

bool PascalScope::Contains(std::string_view name) const { return taken_.contains(name); }

std::string PascalScope::Claim(std::string_view candidate)
{
    std::string name(candidate);
    // insert both tests and takes the name, so the loop ends on the first free one.
    for (unsigned number = 2; !taken_.insert(name).second; ++number) {
        const std::string suffix = "_" + std::to_string(number);
        // Built from the candidate each time, so a third Info becomes Info_3, not Info_2_3. A
        // 255-byte candidate keeps 253 bytes before "_2"; if the suffix lay beyond byte 255, the
        // scope would see the same name again and the loop would not end.
        name = std::string(candidate.substr(0, kPascalSignificantLength - suffix.size())) + suffix;
    }
    return name;
}

std::string PascalComment(std::string_view text)
{
    std::string body(text);
    for (char& c : body)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    // A byte search on purpose, so the trailing byte of a double-byte character is found as well.
    if (body.find('}') == std::string::npos) return "{ " + body + " }";
    // "*" and ")" are never part of a double-byte character, so breaking every
    // "*)" apart leaves each character of the text whole.
    for (size_t at = body.find("*)"); at != std::string::npos; at = body.find("*)", at + 2)) body.insert(at + 1, " ");
    return "(* " + body + " *)";
}

}  // namespace scribant
