#include "tests/roundtrip/RowValues.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "core/CodePage.h"
#include "core/Text.h"

namespace scribant::testing {

namespace {

bool Is(const TrialColumn& column, std::initializer_list<std::string_view> types)
{
    return std::any_of(types.begin(), types.end(),
                       [&](std::string_view type) { return EqualsIgnoringAsciiCase(column.column.type, type); });
}

bool IsBinary(const TrialColumn& c) { return Is(c, {"binary", "varbinary", "image", "timestamp", "rowversion"}); }
bool IsPaddedText(const TrialColumn& c) { return Is(c, {"char", "nchar"}); }
bool IsNationalText(const TrialColumn& c) { return Is(c, {"nchar", "nvarchar", "ntext", "sysname"}); }
bool IsWhole(const TrialColumn& c) { return Is(c, {"tinyint", "smallint", "int", "bigint", "bit"}); }
bool IsFloat(const TrialColumn& c) { return Is(c, {"float", "real"}); }
bool IsExact(const TrialColumn& c) { return Is(c, {"decimal", "numeric", "money", "smallmoney"}); }
bool IsDateOrTime(const TrialColumn& c)
{
    return Is(c, {"datetime", "smalldatetime", "date", "time", "datetime2", "datetimeoffset"});
}

// "a'Brien O'Neil 1" cut to the column's characters; a column of one
// character gets the row's letter alone. A Unicode column's text has Chinese
// characters and one outside the BMP (and GBK), U+20000, next to the
// apostrophe ("a'布莱恩𠀀 O'Neil 1"), so that they are in it even when it is
// cut short. Such a column counts characters in UTF-16 units, two for
// U+20000, which is left out rather than split.
std::string TextOf(const TrialColumn& c, int digit)
{
    const std::string name = IsNationalText(c) ? Utf8ToCodePage("布莱恩\U00020000") : "Brien";
    const std::string full = std::string(1, static_cast<char>('a' + digit - 1)) + "'" + name + " O'Neil " +
                             std::to_string(digit);
    if (c.prec <= 0) return full;
    std::string cut;
    size_t units = 0;
    for (size_t at = 0; at < full.size();) {
        const std::string character = full.substr(at, CodePageCharLength(full, at));
        at += character.size();
        units += DecodeToUtf16(character).size();
        if (units > static_cast<size_t>(c.prec)) break;
        cut += character;
    }
    return cut;
}

std::string BytesOf(const TrialColumn& c, int digit)
{
    const unsigned char pattern[] = {0, 39, 255, static_cast<unsigned char>(digit), 10, 13, 128, 1};
    size_t size = 300;
    // A binary(n) value fills the column, since the server pads a shorter one with zero bytes and
    // its hex would then differ from what was written. Other sized types get at most 8 bytes, one
    // pass of the pattern; a length of 0 or below gives 300.
    if (c.length > 0) size = Is(c, {"binary"}) ? static_cast<size_t>(c.length) : std::min<size_t>(c.length, 8);
    std::string bytes;
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(pattern[i % std::size(pattern)]);
    return bytes;
}

// A decimal(p, s) value with all its p digits filled, every decimal among
// them: 1234567890... in row 1, the negative -9876543210... in row 2, and
// the smallest step above zero (0.0...01, or 3 without a scale) in row 3.
std::string DecimalOf(const TrialColumn& c, int digit)
{
    if (digit == 3) return c.scale > 0 ? "0." + std::string(static_cast<size_t>(c.scale) - 1, '0') + "1" : "3";
    const std::string cycle = digit == 1 ? "1234567890" : "9876543210";
    std::string digits;
    for (int i = 0; i < c.prec; ++i) digits += cycle[static_cast<size_t>(i) % cycle.size()];
    const size_t whole = static_cast<size_t>(c.prec - c.scale);
    const std::string number =
        (whole > 0 ? digits.substr(0, whole) : "0") + (c.scale > 0 ? "." + digits.substr(whole) : "");
    return digit == 2 ? "-" + number : number;
}

// Of three texts, the row's.
std::string OfRow(int digit, const char* one, const char* two, const char* three)
{
    return digit == 1 ? one : digit == 2 ? two : three;
}

// Dates before 1950 and after 2049 (within each type's range), with the
// fractions of a second the type keeps; money with four decimals, up to the
// test server's bounds (15 significant digits); floats that need all 17
// of their digits.
std::string NonNullValue(const TrialColumn& c, int d)
{
    const std::string digit = std::to_string(d);
    if (Is(c, {"tinyint"})) return digit;
    if (Is(c, {"smallint"})) return std::to_string(10 + d);
    if (Is(c, {"int"})) return std::to_string(100 + d);
    if (Is(c, {"bigint"})) return OfRow(d, "9007199254740993", "-9007199254740995", "9223372036854775807");
    if (Is(c, {"bit"})) return d == 1 ? "1" : "0";
    if (Is(c, {"float"})) return OfRow(d, "0.30000000000000004", "-1234567.8901234567", "123456789.01234567");
    if (Is(c, {"real"})) return OfRow(d, "0.1", "-1234.567", "2.5");
    if (Is(c, {"decimal", "numeric"})) return DecimalOf(c, d);
    if (Is(c, {"money"})) return OfRow(d, "1234.5678", "-99999999999.9999", "0.0001");
    if (Is(c, {"smallmoney"})) return OfRow(d, "12.3456", "-214748.3648", "0.0001");
    if (Is(c, {"datetime"}))
        return OfRow(d, "1930-01-05T13:45:07.123", "2050-12-31T23:59:59.997", "1949-06-15T00:00:00.003");
    if (Is(c, {"smalldatetime"})) return OfRow(d, "1930-01-05T13:45:00", "2079-06-06T23:59:00", "1900-01-01T00:01:00");
    if (Is(c, {"date"})) return OfRow(d, "1930-01-05", "2050-12-31", "1949-06-15");
    if (Is(c, {"time"})) return OfRow(d, "13:45:07.1234567", "23:59:59.9999999", "00:00:00.0000001");
    if (Is(c, {"datetime2"}))
        return OfRow(d, "1930-01-05T13:45:07.1234567", "2050-12-31T23:59:59.9999999", "1949-06-15T00:00:00.0000001");
    if (Is(c, {"datetimeoffset"}))
        return OfRow(d, "1930-01-05T13:45:07.1234567+08:00", "2050-12-31T23:59:59.9999999-05:30",
                     "1949-06-15T00:00:00.0000001+00:00");
    if (Is(c, {"uniqueidentifier"})) return "6F9619FF-8B86-D011-B42D-00C04FC964F" + digit;
    if (Is(c, {"xml"})) return "<n>O'Brien " + digit + "</n>";
    if (Is(c, {"hierarchyid"})) return "/" + digit + "/";
    if (IsBinary(c)) return BytesOf(c, d);
    return TextOf(c, d);
}

std::string Digits(const std::string& text)
{
    // Trailing zeros go so that fractions of different length agree: "2020-01-01T03:04:05" and
    // "2020-01-01 03:04:05.000" both become 20200101030405.
    std::string digits;
    for (char ch : text)
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

std::string RightTrimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// An exact number's digits as a canonical text: no '+', no leading zeros of
// the whole part, no trailing zeros of the fraction, "0" for any zero.
std::string ExactDigits(std::string text)
{
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    if (text.empty() || text.front() == '.') text.insert(0, "0");
    return negative && text != "0" ? "-" + text : text;
}

// Floats are the same when they read as the same binary value: a real as a
// single, a float as a double.
bool SameFloat(const TrialColumn& c, const std::string& a, const std::string& b)
{
    if (Is(c, {"real"})) return std::strtof(a.c_str(), nullptr) == std::strtof(b.c_str(), nullptr);
    return std::strtod(a.c_str(), nullptr) == std::strtod(b.c_str(), nullptr);
}

}  // namespace

Value ValueOf(const TrialColumn& column, RowTag row)
{
    // A key column gets a value even if it allows NULL, as an SQL equality with NULL would find no
    // row.
    if (row == RowTag::A && column.column.nullable && !column.key) return std::nullopt;
    return NonNullValue(column, row == RowTag::A ? 1 : row == RowTag::B ? 2 : 3);
}

bool SameValue(const TrialColumn& column, const Value& written, const Value& read)
{
    if (!written || !read) return !written && !read;
    if (IsBinary(column)) return Hex(*written) == *read;
    if (IsPaddedText(column)) return RightTrimmed(*written) == RightTrimmed(*read);
    if (IsWhole(column)) return std::strtoll(written->c_str(), nullptr, 10) == std::strtoll(read->c_str(), nullptr, 10);
    if (IsFloat(column)) return SameFloat(column, *written, *read);
    if (IsExact(column)) return ExactDigits(*written) == ExactDigits(*read);
    if (IsDateOrTime(column)) return Digits(*written) == Digits(*read);
    if (Is(column, {"uniqueidentifier"})) return EqualsIgnoringAsciiCase(*written, *read);
    return *written == *read;
}

std::string Shown(const Value& value) { return value ? "'" + *value + "'" : "NULL"; }

}  // namespace scribant::testing
