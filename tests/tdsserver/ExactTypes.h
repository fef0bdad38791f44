#pragma once

#include "SqlValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scribant::tds {

// The wire type of a result column that SQL Server sends in an exact type,
// known by the type its table declares for it (SQLite's declared type:
// money, smallmoney, decimal(p,s), numeric(p,s), datetime, smalldatetime),
// when every value in `rows` fits it: numbers for money and decimal, dates
// as the server stores them for datetime. Nothing for other columns, which
// go as floats or text.
std::optional<ResultColumn> ExactColumn(const char* declared, const std::vector<ResultRow>& rows, size_t column);

// A money value (a number) in ten-thousandths.
int64_t MoneyUnits(const SqlValue& value);

// The digits of a decimal value (a number) scaled by 10^scale, without sign
// or point: 12.5 with scale 2 is "1250".
std::string DecimalDigits(const SqlValue& value, int scale);

// A stored datetime as TDS carries it: days since 1900-01-01 and the time
// of day in 1/300 s, or for smalldatetime in minutes.
struct WireDateTime {
    int32_t days = 0;
    uint32_t time = 0;
};
WireDateTime DateTimeOnWire(const SqlValue& value, bool small);

}  // namespace scribant::tds
