/*
 * Converts text between the GB18030 code page, UTF-16 and UTF-8 through iconv, and measures
 * code-page characters without it. ConverterFor hands out the descriptors, one per direction in
 * each thread. Decoding, and encoding from UTF-16, go through ConvertReplacing, which puts U+FFFD
 * for what cannot be read and carries on. Utf8ToCodePage instead throws at the first bad sequence,
 * and SystemTextToCodePage turns that failure into a fallback.
 */
#include "core/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <iterator>
#include <optional>

#include "core/Error.h"
#include "core/Text.h"

namespace scribant {

namespace {

constexpr std::u16string_view kReplacement = u"\uFFFD";
constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";

// One iconv descriptor per direction and thread: opening one costs far more
// than converting a caption.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        // iconv_open reports failure as -1 cast to iconv_t, not as null. Throwing here means the
        // destructor never runs on that value.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw ScribantError(Message(MessageId::NoConversion, {from, to}));
    }
    ~Converter() { iconv_close(cd_); }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    enum class Stop { Done, Invalid };

    // Converts as much as possible; on an invalid or incomplete sequence stops
    // with `in` at its first byte.
    Stop Run(std::string_view& in, std::string& out)
    {
        // The descriptor is reused, so state left by an earlier text, perhaps stopped midway, is
        // cleared first.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char chunk[4096];
        while (srcLeft > 0) {
            char* dst = chunk;
            size_t dstLeft = sizeof chunk;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(chunk, static_cast<size_t>(dst - chunk));
            // E2BIG only means the chunk is full: its bytes are already in `out`, and the next
            // pass refills it.
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                in = std::string_view(src, srcLeft);
                return Stop::Invalid;
            }
        }
        in = {};
        return Stop::Done;
    }

private:
    iconv_t cd_;
};

enum class Direction { CodePageToUtf16Le, Utf16LeToCodePage, CodePageToUtf8, Utf8ToCodePage };

Converter& ConverterFor(Direction direction)
{
    // Rows are target then source, in the order of Direction, whose value is the index.
    static constexpr const char* kEncodings[][2] = {
        {"UTF-16LE", kCodePage}, {kCodePage, "UTF-16LE"}, {"UTF-8", kCodePage}, {kCodePage, "UTF-8"}};
    // A descriptor carries conversion state, so threads must not share one.
    thread_local std::optional<Converter> converters[std::size(kEncodings)];
    const auto index = static_cast<size_t>(direction);
    if (!converters[index]) converters[index].emplace(kEncodings[index][0], kEncodings[index][1]);
    return *converters[index];
}

// Converts the whole of `in`, writing `replacement` for each `step` bytes
// (or fewer, at the end) that cannot be read.
std::string ConvertReplacing(Direction direction, std::string_view in, std::string_view replacement, size_t step)
{
    std::string out;
    while (!in.empty()) {
        if (ConverterFor(direction).Run(in, out) == Converter::Stop::Invalid) {
            out += replacement;
            // At least one byte goes each time, so the loop ends; the min covers a tail shorter
            // than `step`. With step 1, 41 FF 42 to UTF-8 gives 41 EF BF BD 42.
            in.remove_prefix(std::min(step, in.size()));
        }
    }
    return out;
}

}  // namespace

std::string PackUtf16Le(std::u16string_view units)
{
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::u16string UnpackUtf16Le(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // The unsigned casts stop a high byte from sign-extending: BE 8B gives 0x8BBE.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return units;
}

std::u16string DecodeToUtf16(std::string_view bytes)
{
    if (IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
    return UnpackUtf16Le(ConvertReplacing(Direction::CodePageToUtf16Le, bytes, PackUtf16Le(kReplacement), 1));
}

std::string Utf16ToCodePage(std::u16string_view units)
{
    // The step is 2 because a UTF-16 unit takes two bytes; the replacement must itself be in the
    // code page.
    return ConvertReplacing(Direction::Utf16LeToCodePage, PackUtf16Le(units), Utf8ToCodePage(kUtf8Replacement), 2);
}

std::string CodePageToUtf8(std::string_view bytes)
{
    if (IsAscii(bytes)) return std::string(bytes);
    return ConvertReplacing(Direction::CodePageToUtf8, bytes, kUtf8Replacement, 1);
}

std::string Utf8ToCodePage(std::string_view utf8)
{
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    if (ConverterFor(Direction::Utf8ToCodePage).Run(utf8, out) == Converter::Stop::Invalid)
        throw ScribantError(Message(MessageId::InvalidUtf8));
    return out;
}

std::string SystemTextToCodePage(std::string_view bytes)
{
    try {
        return Utf8ToCodePage(bytes);
    } catch (const ScribantError&) {
        return std::string(bytes);
    }
}

}  // namespace scribant

namespace scribant {

// `pos` must be below bytes.size(), as the lead byte is read unchecked.
size_t CodePageCharLength(std::string_view bytes, size_t pos)
{
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const size_t left = bytes.size() - pos;
    const unsigned char lead = at(pos);
    if (lead < 0x81 || lead == 0xFF || left < 2) return 1;
    const unsigned char second = at(pos + 1);
    // A digit as second byte belongs only to the four-byte form: 81 30 81 30 gives 4, while 81 30
    // 41 gives 1.
    if (second >= 0x30 && second <= 0x39) {
        const bool four = left >= 4 && at(pos + 2) >= 0x81 && at(pos + 2) <= 0xFE && at(pos + 3) >= 0x30 &&
                          at(pos + 3) <= 0x39;
        return four ? 4 : 1;
    }
    return (second >= 0x40 && second <= 0xFE && second != 0x7F) ? 2 : 1;
}

}  // namespace scribant
