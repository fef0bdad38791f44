/*
 * Makes the test values a round trip writes and judges whether what comes back is the same.
 * ValueOf turns the row into a digit, 1, 2 or 3, and NonNullValue uses it to pick a text for the
 * column's type, leaving text, binary and decimal columns to helpers that fit the value to the
 * column's size. SameValue goes the other way and chooses a comparison by the type's name. The
 * functions share no state, so a row's value can be worked out again at any time and comes out the
 * same.
 */
#include "tests/roundtrip/RowValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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
bool IsNumber(const TrialColumn& c)
{
    return Is(c, {"float", "real", "decimal", "numeric", "money", "smallmoney"});
}
bool IsDateOrTime(const TrialColumn& c)
{
    return Is(c, {"datetime", "smalldatetime", "date", "time", "datetime2", "datetimeoffset"});
}

// "a'Brien O'Neil 1" cut to the column's characters; a column of one
// character gets the row's letter alone. A Unicode column's text has Chinese
// characters next to the apostrophe ("a'布莱恩 O'Neil 1"), so that they are
// in it even when it is cut short.
std::string TextOf(const TrialColumn& c, int digit)
{
    const std::string name = IsNationalText(c) ? Utf8ToCodePage("布莱恩") : "Brien";
    // Digit 1 gives 'a', 2 gives 'b' and 3 gives 'c', so the rows differ from the first character
    // on and stay distinct even in a column of one character.
    const std::string full = std::string(1, static_cast<char>('a' + digit - 1)) + "'" + name + " O'Neil " +
                             std::to_string(digit);
    if (c.prec <= 0) return full;
    size_t end = 0;
    // prec counts characters, not bytes, so the cut moves by whole code-page characters and
    // doesn't leave half of one: with prec 3 a Unicode column keeps "a'布".
    for (int characters = 0; characters < c.prec && end < full.size(); ++characters)
        end += CodePageCharLength(full, end);
    return full.substr(0, end);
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

std::string DecimalOf(const TrialColumn& c, int digit)
{
    // decimal(5,2) in row B gives "2.2"; decimal(2,2) has no place before the point and gives
    // "0.2".
    const std::string whole = c.prec - c.scale > 0 ? std::to_string(digit) : "0";
    return c.scale > 0 ? whole + "." + std::to_string(digit) : whole;
}

std::string NonNullValue(const TrialColumn& c, int d)
{
    const std::string digit = std::to_string(d);
    if (Is(c, {"tinyint"})) return digit;
    if (Is(c, {"smallint"})) return std::to_string(10 + d);
    if (Is(c, {"int"})) return std::to_string(100 + d);
    if (Is(c, {"bigint"})) return std::to_string(9007199254740990LL + d);  // past a Double's exact integers
    if (Is(c, {"bit"})) return d == 1 ? "1" : "0";
    if (Is(c, {"float"})) return d == 1 ? "1234567.891" : d == 2 ? "0.30000000000000004" : "-2.5";
    if (Is(c, {"real"})) return d == 1 ? "0.5" : d == 2 ? "0.25" : "-2.5";
    if (Is(c, {"decimal", "numeric"})) return DecimalOf(c, d);
    if (Is(c, {"money"})) return "1234.567" + digit;
    if (Is(c, {"smallmoney"})) return "12.345" + digit;
    if (Is(c, {"datetime"})) return "2020-01-0" + digit + "T03:04:05";
    if (Is(c, {"smalldatetime"})) return "2020-01-0" + digit + "T03:04:00";
    if (Is(c, {"date"})) return "2020-01-0" + digit;
    if (Is(c, {"time"})) return "03:04:0" + digit;
    if (Is(c, {"datetime2"})) return "2020-01-0" + digit + "T03:04:05.1234567";
    if (Is(c, {"datetimeoffset"})) return "2020-01-0" + digit + "T03:04:05.1234567+08:00";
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

bool SameNumber(const std::string& a, const std::string& b)
{
    const long double x = std::strtold(a.c_str(), nullptr), y = std::strtold(b.c_str(), nullptr);
    // The tolerance is relative to x above 1 and a flat 1e-9 below it: 1234567.891 may be off by
    // about 0.0012.
    return std::fabs(x - y) <= 1e-9L * std::max(1.0L, std::fabs(x));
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
    // NULL equals only NULL, not an empty text; past this line both values can be dereferenced.
    if (!written || !read) return !written && !read;
    if (IsBinary(column)) return Hex(*written) == *read;
    if (IsPaddedText(column)) return RightTrimmed(*written) == RightTrimmed(*read);
    // Compared as 64-bit integers, because a detour through a Double would make 9007199254740993
    // equal to 9007199254740992.
    if (IsWhole(column)) return std::strtoll(written->c_str(), nullptr, 10) == std::strtoll(read->c_str(), nullptr, 10);
    if (IsNumber(column)) return SameNumber(*written, *read);
    if (IsDateOrTime(column)) return Digits(*written) == Digits(*read);
    if (Is(column, {"uniqueidentifier"})) return EqualsIgnoringAsciiCase(*written, *read);
    return *written == *read;
}

std::string Shown(const Value& value) { return value ? "'" + *value + "'" : "NULL"; }

}  // namespace scribant::testing
