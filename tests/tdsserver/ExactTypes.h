#pragma once

#include "SqlValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scribant::tds {

// The wire type of a result column that SQL Server sends in an exact type,
// known by the type its table declares for it (SQLite's declared type, whose
// first word is money, smallmoney, decimal(p,s), numeric(p,s), datetime or
// smalldatetime), when every value in `rows` fits it: numbers (as
// StoredNumbers.h reads them) within the type's range for money and
// decimal, dates as the server stores them for datetime. Nothing for other
// columns, which go as floats or text.
std::optional<ResultColumn> ExactColumn(const char* declared, const std::vector<ResultRow>& rows, size_t column);

// A money or smallmoney value that fits its column, in ten-thousandths.
int64_t MoneyUnits(const SqlValue& value, bool small);

// A decimal value that fits its column as TDS carries it: its sign and its
// digits scaled by 10^scale, rounded half away from zero, without the
// point: -12.5 with scale 2 is negative "1250".
struct WireDecimal {
    bool negative = false;
    std::string digits;
};
WireDecimal DecimalOnWire(const SqlValue& value, int scale);

// A stored datetime as TDS carries it: days since 1900-01-01 and the time
// of day in 1/300 s, or for smalldatetime in minutes.
struct WireDateTime {
    int32_t days = 0;
    uint32_t time = 0;
};
WireDateTime DateTimeOnWire(const SqlValue& value, bool small);

}  // namespace scribant::tds
