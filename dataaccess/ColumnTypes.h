#pragma once

#include <array>
#include <span>
#include <string_view>

namespace scribant {

// The SQL Server type names of each kind of generated parameter.
inline constexpr std::array<std::string_view, 5> IntTypeNames = {"tinyint", "smallint", "int", "bigint", "decimal"};
inline constexpr std::array<std::string_view, 2> FloatTypeNames = {"float", "real"};
inline constexpr std::array<std::string_view, 8> StrTypeNames = {
    "char", "nchar", "varchar", "nvarchar", "text", "smalldatetime", "datetime", "timestamp"};

// Whether `name` is one of `names`: same length and the same bytes once ASCII
// letters are folded. Nothing is trimmed and a prefix does not count.
bool InTypeList(std::string_view name, std::span<const std::string_view> names);

// The kind of a column type, tested in this order.
inline constexpr int kIntKind = 1;
inline constexpr int kFloatKind = 2;
inline constexpr int kStrKind = 3;
inline constexpr int kOtherKind = 0;  // generated like a string

int ColumnTypeKind(std::string_view typeName);

}  // namespace scribant
