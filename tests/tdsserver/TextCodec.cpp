/*
 * Converts text between UTF-16LE, UTF-8 and the code pages of the collations in kCollations. UTF-8
 * and UTF-16 are decoded by hand, one code point at a time, with U+FFFD standing in for malformed
 * input; iconv does the code page work. CodePageToUtf8 finds its character set by locale, and
 * CollationLocaleOf searches the same table the other way. ThroughCodePage uses iconv just to test
 * characters, so its result is still UTF-8.
 */
#include "TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace scribant::tds {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Encodes a code point in one to four bytes: U+00E9 becomes C3 A9, from 0xC0 | 3 and 0x80 | 0x29.
// Surrogates and values above U+10FFFF aren't checked here, so callers must replace them first.
void AppendUtf8(std::string& out, char32_t cp)
{
    auto byte = [&out](uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (cp < 0x80) {
        byte(cp);
    } else if (cp < 0x800) {
        byte(0xC0 | cp >> 6);
        byte(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        byte(0xE0 | cp >> 12);
        byte(0x80 | (cp >> 6 & 0x3F));
        byte(0x80 | (cp & 0x3F));
    } else {
        byte(0xF0 | cp >> 18);
        byte(0x80 | (cp >> 12 & 0x3F));
        byte(0x80 | (cp >> 6 & 0x3F));
        byte(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Decodes one UTF-8 sequence starting at text[pos], advancing pos; rejects
// overlong forms, surrogates and truncated sequences.
char32_t NextCodePoint(std::string_view text, size_t& pos)
{
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    // Leads 0x80 to 0xC1 give -1: they are continuation bytes, or could start only overlong
    // two-byte forms. A lead above 0xF4 would exceed U+10FFFF.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return kReplacement;
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte isn't consumed, so the next call starts on it: E4 41 yields U+FFFD
        // and then 'A'.
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return kReplacement;
        cp = cp << 6 | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || IsHighSurrogate(cp) || IsLowSurrogate(cp)) return kReplacement;
    return cp;
}

// The collations the server knows: their locale, the Windows code page of
// their char data, and the character set FreeTDS converts that data with.
struct Collation {
    uint32_t locale;
    const char* codePage;
    const char* freeTdsCharset;
};

// Order matters to CollationLocaleOf, which takes the first match: CP936 yields 0x0804, not
// 0x1004.
constexpr Collation kCollations[] = {
    {0x0804, "CP936", "GB18030"},  // Chinese (PRC)
    {0x1004, "CP936", "GB18030"},  // Chinese (Singapore)
    {0x0404, "CP950", "BIG5"},     // Chinese (Taiwan)
    {0x0411, "CP932", "CP932"},    // Japanese
    {0x0412, "CP949", "CP949"},    // Korean
    {0x0419, "CP1251", "CP1251"},  // Russian
    {0x0409, "CP1252", "CP1252"},  // Latin1_General
};

const char* CodePageOf(uint32_t localeId)
{
    // The mask drops the flag bits above the 20-bit locale, so 0x00D00409 still matches 0x0409.
    for (const Collation& collation : kCollations)
        if (collation.locale == (localeId & 0xFFFFF)) return collation.freeTdsCharset;
    return "CP1252";
}

// Whether the code point fits the code page that `toCodePage` converts to.
bool Representable(iconv_t toCodePage, char32_t cp)
{
    std::string utf8;
    AppendUtf8(utf8, cp);
    char out[8];
    char* inPtr = utf8.data();
    size_t inLeft = utf8.size();
    char* outPtr = out;
    size_t outLeft = sizeof out;
    // Resets the shared converter, so that no state left by an earlier character affects this
    // test.
    iconv(toCodePage, nullptr, nullptr, nullptr, nullptr);
    return iconv(toCodePage, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
}

}  // namespace

std::string Utf16LeToUtf8(std::span<const uint8_t> bytes)
{
    std::string out;
    out.reserve(bytes.size());
    size_t units = bytes.size() / 2;
    auto unitAt = [&bytes](size_t i) { return static_cast<char32_t>(bytes[2 * i] | bytes[2 * i + 1] << 8); };
    for (size_t i = 0; i < units; ++i) {
        char32_t unit = unitAt(i);
        // A pair needs a high unit directly followed by a low one: D840 DC00 gives 0x10000 + (0x40
        // << 10) + 0 = U+20000. Any other surrogate is replaced alone, and the unit after it is
        // decoded normally.
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = NextCodePoint(text, pos);
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string CodePageToUtf8(std::span<const uint8_t> bytes, uint32_t localeId)
{
    iconv_t cd = iconv_open("UTF-8", CodePageOf(localeId));
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes.begin(), bytes.end());
    std::vector<char> in(bytes.begin(), bytes.end());
    // Four bytes per input byte leave room for the three-byte U+FFFD even if every byte is
    // invalid.
    std::string out(bytes.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        // On failure iconv leaves inPtr at the offending sequence, with the text before it already
        // written, so the loop can resume past it. EINVAL, a character cut off at the end, is
        // handled the same way.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // An invalid byte: emit U+FFFD and go on with the next one.
        static constexpr char kUtf8Replacement[] = "\xEF\xBF\xBD";
        if (outLeft < 3) break;
        for (char c : std::string_view(kUtf8Replacement)) *outPtr++ = c;
        outLeft -= 3;
        ++inPtr;
        --inLeft;
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

std::optional<uint32_t> CollationLocaleOf(std::string_view codePage)
{
    for (const Collation& collation : kCollations)
        if (codePage == collation.codePage) return collation.locale;
    return std::nullopt;
}

std::string ThroughCodePage(std::string_view utf8, const std::string& codePage)
{
    iconv_t cd = iconv_open(codePage.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(utf8);
    std::string out;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, pos);
        // Malformed UTF-8 arrives here as U+FFFD and is tested like any other character.
        if (cp < 0x80 || Representable(cd, cp))
            AppendUtf8(out, cp);
        else
            out += cp >= 0x10000 ? "??" : "?";
    }
    iconv_close(cd);
    return out;
}

}  // namespace scribant::tds
