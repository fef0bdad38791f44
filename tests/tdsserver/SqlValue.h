#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace scribant::tds {

// Bytes of a binary, varbinary, image or timestamp value (a SQLite blob).
using Binary = std::vector<uint8_t>;

// A value crossing between TDS and SQLite: NULL, integer, float, UTF-8 text
// or bytes.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string, Binary>;

// How a result column goes on the wire: INTN(4), INTN(8), FLTN(8),
// NVARCHAR(4000) with the server collation, NVARCHAR(max) (values in PLP
// chunks, whatever the protocol version), VARBINARY(8000), or one of SQL
// Server's exact types: MONEYN(8), MONEYN(4), DECIMALN, NUMERICN,
// DATETIMN(8) or DATETIMN(4).
enum class ColumnType {
    Int,
    BigInt,
    Float,
    Text,
    LongText,
    Binary,
    Money,
    SmallMoney,
    Decimal,
    Numeric,
    DateTime,
    SmallDateTime,
};

struct ResultColumn {
    std::string name;
    ColumnType type = ColumnType::Text;
    int precision = 0;  // of Decimal and Numeric
    int scale = 0;
};

using ResultRow = std::vector<SqlValue>;

}  // namespace scribant::tds
