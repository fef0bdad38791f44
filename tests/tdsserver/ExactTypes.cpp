/*
 * Decides whether a result column can go out in an exact type and turns its values into the
 * integers and digits the wire carries. ExactColumn comes first: it reads the declared type, then
 * tests every row with Fits. MoneyUnits, DecimalOnWire and DateTimeOnWire unwrap their conversions
 * unchecked, so they need a non-NULL value that has already passed that test.
 */
#include "ExactTypes.h"

#include "Calendar.h"
#include "DateTimeText.h"
#include "NumberText.h"
#include "StoredNumbers.h"

#include <cctype>
#include <cstdio>
#include <variant>

namespace scribant::tds {

namespace {

// A null pointer becomes an empty string, which matches no type name in DeclaredExact. The cast to
// unsigned char matters because tolower is undefined for negative char values.
std::string Lower(const char* text)
{
    std::string lower = text ? text : "";
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// "decimal(10, 2)": precision and scale, 18 and 0 when not written.
std::pair<int, int> PrecisionAndScale(const std::string& declared)
{
    int precision = 18, scale = 0;
    size_t open = declared.find('(');
    // sscanf leaves what it cannot match untouched, so "decimal(10)" gives 10 and 0. The blank
    // before the comma in the format also admits "10 , 2".
    if (open != std::string::npos) std::sscanf(declared.c_str() + open + 1, "%d , %d", &precision, &scale);
    return {precision, scale};
}

std::optional<ResultColumn> DeclaredExact(const char* declared)
{
    std::string type = Lower(declared);
    std::string base = type.substr(0, type.find_first_of(" ("));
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

bool IsMoney(ColumnType type)
{
    return type == ColumnType::Money || type == ColumnType::SmallMoney;
}

// The value at the column's scale, "-12.50", when it is a number within
// the column's precision.
std::optional<std::string> Scaled(const SqlValue& value, int precision, int scale)
{
    std::optional<std::string> plain = PlainNumber(value);
    if (!plain) return std::nullopt;
    // Syntax and overflow failures both end as nothing, since callers only ask whether the value
    // fits.
    std::variant<std::string, NumberFailure> read = ReadDecimal(*plain, precision, scale);
    if (const auto* scaled = std::get_if<std::string>(&read)) return *scaled;
    return std::nullopt;
}

bool Fits(const SqlValue& value, const ResultColumn& column)
{
    // NULL fits every type, so a column of NULLs, like one without rows, keeps its exact type.
    if (std::holds_alternative<std::monostate>(value)) return true;
    if (IsMoney(column.type)) {
        std::optional<std::string> plain = PlainNumber(value);
        return plain && std::holds_alternative<int64_t>(ReadMoney(*plain, column.type == ColumnType::SmallMoney));
    }
    if (!IsDateTime(column.type)) return Scaled(value, column.precision, column.scale).has_value();
    const auto* text = std::get_if<std::string>(&value);
    return text && IsStoredDateTime(*text) &&
           std::holds_alternative<std::string>(
               ReadDateTime(*text, DateTimeTypeOf(column.type == ColumnType::SmallDateTime), DateOrder::Ymd));
}

}  // namespace

std::optional<ResultColumn> ExactColumn(const char* declared, const std::vector<ResultRow>& rows, size_t column)
{
    std::optional<ResultColumn> exact = DeclaredExact(declared);
    if (!exact) return std::nullopt;
    // A column has one wire type, so a single value that does not fit rules out the exact type for
    // all rows.
    for (const ResultRow& row : rows)
        if (!Fits(row[column], *exact)) return std::nullopt;
    return exact;
}

int64_t MoneyUnits(const SqlValue& value, bool small)
{
    return std::get<int64_t>(ReadMoney(*PlainNumber(value), small));
}

WireDecimal DecimalOnWire(const SqlValue& value, int scale)
{
    // The column's precision is already checked; any will do here.
    constexpr int kAnyPrecision = 1'000;
    std::string scaled = *Scaled(value, kAnyPrecision, scale);
    WireDecimal wire{scaled.starts_with('-'), ""};
    // The text has exactly `scale` decimals, so dropping the point multiplies by 10^scale. Leading
    // zeros stay: 0.05 at scale 2 gives "005".
    for (char c : scaled)
        if (c >= '0' && c <= '9') wire.digits += c;
    return wire;
}

WireDateTime DateTimeOnWire(const SqlValue& value, bool small)
{
    std::string stored = std::get<std::string>(ReadDateTime(std::get<std::string>(value), DateTimeTypeOf(small), DateOrder::Ymd));
    CivilDate date;
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
    // The fraction is read as a whole number, which counts milliseconds only when it has three
    // digits: ".003" gives 3.
    std::sscanf(stored.c_str(), "%d-%d-%d %d:%d:%d.%d", &date.year, &date.month, &date.day, &hour, &minute, &second,
                &milliseconds);
    auto days = static_cast<int32_t>(DayNumber(date) - DayNumber(CivilDate{}));
    if (small) return {days, static_cast<uint32_t>(hour * 60 + minute)};
    // Milliseconds become 1/300 s steps, rounded to the nearest: 3 gives 14 / 10 = 1, 7 gives 26 /
    // 10 = 2 and 997 gives 2996 / 10 = 299.
    auto steps = static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 300 + (milliseconds * 3 + 5) / 10);
    return {days, steps};
}

}  // namespace scribant::tds
