#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace scribant::tds {

// A value crossing between TDS and SQLite: NULL, integer, float or UTF-8 text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

// How a result column goes on the wire: INTN(4), INTN(8), FLTN(8) or
// NVARCHAR(4000) with the server collation.
enum class ColumnType { Int, BigInt, Float, Text };

struct ResultColumn {
    std::string name;
    ColumnType type = ColumnType::Text;
};

using ResultRow = std::vector<SqlValue>;

}  // namespace scribant::tds
