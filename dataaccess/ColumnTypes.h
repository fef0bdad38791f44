#pragma once

#include <string_view>

namespace scribant {

// How values of one SQL Server type travel from a generated method's
// parameter into its statement, chosen so that nothing is cut, rounded or
// localised on the way:
//   int     ID: Integer   " %d"   ID
//   float   Pay: Double   " %s"   SqlFloat(Pay)    every digit, always "."
//   decimal Price: string " %s"   QuotedStr(Price) the exact decimal text
// A Lazarus method hands the value to its statement's parameter instead,
// through the TParam setter of the same type (AsInteger, AsFloat, ...).
struct ValueKind {
    std::string_view pascalType;  // the parameter's type
    std::string_view directive;   // its Format directive in the statement
    std::string_view argPrefix;   // wraps the parameter in the Format arguments:
    std::string_view argSuffix;   //   argPrefix + name + argSuffix
    std::string_view paramSetter; // the SQLdb parameter's property
};

inline constexpr ValueKind kIntegerValue{"Integer", " %d", "", "", "AsInteger"};
inline constexpr ValueKind kInt64Value{"Int64", " %d", "", "", "AsLargeInt"};
inline constexpr ValueKind kFloatValue{"Double", " %s", "SqlFloat(", ")", "AsFloat"};
inline constexpr ValueKind kTextValue{"string", " %s", "QuotedStr(", ")", "AsString"};

// One row of the type table.
struct ColumnType {
    std::string_view sqlType;
    const ValueKind* kind;
};

// Every SQL Server type with a kind of its own; any other type (text, date,
// exact numbers, binary, ...) travels as quoted text, which the server
// converts exactly.
inline constexpr ColumnType kColumnTypes[] = {
    {"tinyint", &kIntegerValue}, {"smallint", &kIntegerValue}, {"int", &kIntegerValue},
    {"bigint", &kInt64Value},    {"float", &kFloatValue},      {"real", &kFloatValue},
};

// The kind of a column type; names compare whole, folding ASCII letters only.
const ValueKind& ColumnTypeKind(std::string_view typeName);

}  // namespace scribant
