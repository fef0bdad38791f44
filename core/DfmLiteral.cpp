/*
 * Turns code-page text into form-file string literals. DfmLiteral picks the cheapest route: plain
 * text is wrapped in apostrophes, other ASCII goes to EncodeUnits byte by byte, and the rest is
 * decoded to UTF-16 first. The numbered, split and property-value forms are built on its result.
 */
#include "core/DfmLiteral.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "core/CodePage.h"
#include "core/Text.h"

namespace scribant {

namespace {

// Encodes code units given as bytes (ASCII text) or as decoded UTF-16.
template <typename Units>
std::string EncodeUnits(const Units& units, size_t sizeHint)
{
    std::string literal;
    literal.reserve(sizeHint + 2);
    bool inRun = false;
    for (auto raw : units) {
        const unsigned unit = static_cast<std::make_unsigned_t<decltype(raw)>>(raw);
        bool quoted = unit >= 32 && unit < 127;
        // An apostrophe is written where quoting switches, opening or closing a run: a, LF, b
        // gives 'a'#10'b'.
        if (quoted != inRun) {
            literal += '\'';
            inRun = quoted;
        }
        if (!quoted) {
            char digits[8];
            auto result = std::to_chars(digits, digits + sizeof digits, unit);
            literal += '#';
            literal.append(digits, result.ptr);
        } else {
            literal += static_cast<char>(unit);
            if (unit == '\'') literal += '\'';
        }
    }
    if (inRun) literal += '\'';
    return literal;
}

// Printable ASCII without an apostrophe: one quoted run, as it stands.
bool IsPlainRun(std::string_view text)
{
    for (const char c : text)
        if (c < 32 || c > 126 || c == '\'') return false;
    return true;
}

}  // namespace

std::string DfmLiteral(std::string_view text)
{
    // Names and most captions are one plain run: edtInfo1 -> 'edtInfo1'.
    if (!text.empty() && IsPlainRun(text)) {
        std::string literal;
        literal.reserve(text.size() + 2);
        literal += '\'';
        literal += text;
        literal += '\'';
        return literal;
    }
    // Other ASCII captions: their bytes are their code units.
    if (IsAscii(text)) return EncodeUnits(text, text.size());
    return EncodeUnits(DecodeToUtf16(text), text.size());
}

NumberedText NumberedDfmLiteral(std::string_view text)
{
    std::string literal = DfmLiteral(text);
    // A literal ends in an apostrophe only when a quoted run is last; dropping it leaves the run
    // open for the number. Otherwise, as after #32622 or for an empty text, a new run is opened.
    if (literal.ends_with('\''))
        literal.pop_back();
    else
        literal += '\'';
    return NumberedText(std::move(literal), "'");
}

std::vector<std::string> DfmStringPieces(std::string_view text, size_t piece)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        // Counts characters, not bytes, so no valid character is cut; 65 letters at 64 give pieces
        // of 64 and 1. `piece` must be at least 1, or `start` never moves.
        for (size_t characters = 0; characters < piece && end < text.size(); ++characters)
            end += std::max<size_t>(CodePageCharLength(text, end), 1);
        pieces.push_back(DfmLiteral(text.substr(start, end - start)));
        start = end;
    }
    if (pieces.empty()) pieces.emplace_back("''");
    return pieces;
}

std::string DfmStringValue(std::string_view text)
{
    return text.empty() ? std::string("''") : DfmLiteral(text);
}

}  // namespace scribant
