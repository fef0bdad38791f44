/*
 * Decides whether a result column can be sent in an exact SQL Server type, and converts its values
 * to the numbers that go on the wire. ExactColumn reads the declared type and checks every row
 * against it; MoneyUnits, DecimalDigits and DateTimeOnWire then expect values that passed this
 * check and are not NULL. A value of another kind makes their std::get throw.
 */
#include "ExactTypes.h"

#include "Calendar.h"
#include "DateTimeText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace scribant::tds {

namespace {

std::string Lower(const char* text)
{
    // A null declaration becomes an empty string, which matches none of the types.
    std::string lower = text ? text : "";
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// "decimal(10, 2)": precision and scale, 18 and 0 when not written.
std::pair<int, int> PrecisionAndScale(const std::string& declared)
{
    int precision = 18, scale = 0;
    size_t open = declared.find('(');
    // Whatever sscanf does not find keeps its default, so "decimal(10)" gives 10 and 0.
    if (open != std::string::npos) std::sscanf(declared.c_str() + open + 1, "%d , %d", &precision, &scale);
    return {precision, scale};
}

std::optional<ResultColumn> DeclaredExact(const char* declared)
{
    std::string type = Lower(declared);
    std::string base = type.substr(0, type.find('('));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (base == "money") return ResultColumn{"", ColumnType::Money};
    if (base == "smallmoney") return ResultColumn{"", ColumnType::SmallMoney};
    if (base == "datetime") return ResultColumn{"", ColumnType::DateTime};
    if (base == "smalldatetime") return ResultColumn{"", ColumnType::SmallDateTime};
    if (base != "decimal" && base != "numeric") return std::nullopt;
    auto [precision, scale] = PrecisionAndScale(type);
    return ResultColumn{"", base == "decimal" ? ColumnType::Decimal : ColumnType::Numeric, precision, scale};
}

bool IsDateTime(ColumnType type)
{
    return type == ColumnType::DateTime || type == ColumnType::SmallDateTime;
}

DateTimeType DateTimeTypeOf(bool small)
{
    return {small ? DateTimeKind::SmallDateTime : DateTimeKind::DateTime};
}

bool Fits(const SqlValue& value, ColumnType type)
{
    // NULL fits every type, so a column of nothing but NULLs keeps its declared type.
    if (std::holds_alternative<std::monostate>(value)) return true;
    if (!IsDateTime(type)) return std::holds_alternative<int64_t>(value) || std::holds_alternative<double>(value);
    const auto* text = std::get_if<std::string>(&value);
    return text && IsStoredDateTime(*text) &&
           std::holds_alternative<std::string>(
               ReadDateTime(*text, DateTimeTypeOf(type == ColumnType::SmallDateTime), DateOrder::Ymd));
}

double AsDouble(const SqlValue& value)
{
    if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
    return std::get<double>(value);
}

}  // namespace

std::optional<ResultColumn> ExactColumn(const char* declared, const std::vector<ResultRow>& rows, size_t column)
{
    std::optional<ResultColumn> exact = DeclaredExact(declared);
    if (!exact) return std::nullopt;
    // A single misfit takes the exact type from the whole column, because all its rows share one
    // wire type. With no rows the declaration decides.
    for (const ResultRow& row : rows)
        if (!Fits(row[column], exact->type)) return std::nullopt;
    return exact;
}

int64_t MoneyUnits(const SqlValue& value)
{
    // Whole numbers are scaled as integers, which avoids a detour through double. A double is
    // rounded to the nearest unit, so 12.34 gives 123400 even if the product is slightly off.
    if (const auto* whole = std::get_if<int64_t>(&value)) return *whole * 10'000;
    return std::llround(std::get<double>(value) * 10'000);
}

std::string DecimalDigits(const SqlValue& value, int scale)
{
    // The largest double has 309 digits before the point, which leaves ample room for the point
    // and a scale of up to 38.
    char text[400];
    double magnitude = std::fabs(AsDouble(value));
    auto end = std::to_chars(std::begin(text), std::end(text), magnitude, std::chars_format::fixed, scale).ptr;
    std::string digits;
    // A leading zero stays: 0.5 with scale 2 is printed as 0.50 and becomes "050".
    for (const char* c = text; c != end; ++c)
        if (*c != '.') digits += *c;
    return digits;
}

WireDateTime DateTimeOnWire(const SqlValue& value, bool small)
{
    std::string stored = std::get<std::string>(ReadDateTime(std::get<std::string>(value), DateTimeTypeOf(small), DateOrder::Ymd));
    CivilDate date;
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
    std::sscanf(stored.c_str(), "%d-%d-%d %d:%d:%d.%d", &date.year, &date.month, &date.day, &hour, &minute, &second,
                &milliseconds);
    // Dates before the base date give a negative count.
    auto days = static_cast<int32_t>(DayNumber(date) - DayNumber(CivilDate{}));
    if (small) return {days, static_cast<uint32_t>(hour * 60 + minute)};
    // Milliseconds are rounded to the nearest 1/300 s: .997 gives (2991 + 5) / 10 = 299 and .003
    // gives 14 / 10 = 1. The last step of a day, 23:59:59.997, is 25919999.
    auto steps = static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 300 + (milliseconds * 3 + 5) / 10);
    return {days, steps};
}

}  // namespace scribant::tds
