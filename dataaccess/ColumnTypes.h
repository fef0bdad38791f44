#pragma once

#include <string_view>

namespace scribant {

// How values of one SQL Server type travel from a generated method's
// parameter into its statement, chosen so that nothing is cut, rounded or
// localised on the way:
//   int       ID: Integer      " %d"   ID
//   float     Pay: Double      " %s"   SqlFloat(Pay)      every digit, always "."
//   decimal   Price: string    " %s"   QuotedStr(Price)   the exact decimal text, "."
//   nvarchar  Name: string     " %s"   'N' + QuotedStr(Name)  N'...', every character
//   varbinary Logo: string     " %s"   SqlBinary(Logo)    the bytes as a 0x literal
// A column that allows NULL takes a Variant instead, written by the kind's
// null helper: NULL for Null, else as above (SqlNullInt(ReportsTo)).
// A Lazarus method hands the value to its statement's parameter instead,
// through the TParam setter of the same type (AsInteger, AsFloat, ...).
struct ValueKind {
    std::string_view pascalType;  // the parameter's type
    std::string_view directive;   // its Format directive in the statement
    std::string_view argPrefix;   // wraps the parameter in the Format arguments:
    std::string_view argSuffix;   //   argPrefix + name + argSuffix
    std::string_view paramSetter; // the SQLdb parameter's property
    std::string_view nullHelper;  // writes a Variant that may be Null
};

// The helpers that write plain floating and binary values.
inline constexpr std::string_view kSqlFloatMethod = "SqlFloat";
inline constexpr std::string_view kSqlBinaryMethod = "SqlBinary";
// What show puts in a binary column's edit: its 0x literal, or nothing for NULL.
inline constexpr std::string_view kBinaryTextMethod = "BinaryText";
// What show puts in a floating column's edit: every digit a Double needs to
// read back the same, in the user's locale.
inline constexpr std::string_view kFloatShownMethod = "FloatShown";
// What show puts in an exact number's edit: the server's text of it, with
// the user's decimal separator.
inline constexpr std::string_view kDecimalShownMethod = "DecimalShown";
// National text (nchar, nvarchar, ntext) goes as a Unicode literal, N'...',
// so no character is lost to the code page of the server's database.
inline constexpr std::string_view kNationalPrefix = "'N' + ";
// What a Lazarus method hands a floating parameter: SqlFloat's text, which
// SQLdb passes on whole (it writes a Double with 15 digits), or Null.
inline constexpr std::string_view kFloatTextMethod = "FloatText";

inline constexpr ValueKind kIntegerValue{"Integer", " %d", "", "", "AsInteger", "SqlNullInt"};
inline constexpr ValueKind kInt64Value{"Int64", " %d", "", "", "AsLargeInt", "SqlNullInt"};
inline constexpr ValueKind kFloatValue{"Double", " %s", "SqlFloat(", ")", "AsFloat", "SqlNullFloat"};
inline constexpr ValueKind kTextValue{"string", " %s", "QuotedStr(", ")", "AsString", "SqlNullText"};
// Exact numbers travel as their text, always with "." (DecimalText makes it
// from the user's locale), which the server converts without rounding.
inline constexpr ValueKind kDecimalValue{"string", " %s", "QuotedStr(", ")", "AsString", "SqlNullText"};
inline constexpr ValueKind kBinaryValue{"string", " %s", "SqlBinary(", ")", "AsBlob", "SqlNullBinary"};

// The parameter type and the Format directive of a column that allows NULL.
inline constexpr std::string_view kNullablePascalType = "Variant";
inline constexpr std::string_view kNullableDirective = " %s";

// Every helper method a unit may get, in the order they are written.
inline constexpr std::string_view kNationalNullHelper = "SqlNullNational";
inline constexpr std::string_view kValueHelpers[] = {
    kSqlFloatMethod,          kFloatTextMethod,       kSqlBinaryMethod,      kBinaryTextMethod,
    kFloatShownMethod,        kDecimalShownMethod,    kIntegerValue.nullHelper,
    kFloatValue.nullHelper,   kTextValue.nullHelper,  kNationalNullHelper,   kBinaryValue.nullHelper};

// One row of the type table.
struct ColumnType {
    std::string_view sqlType;
    const ValueKind* kind;
};

// Every SQL Server type with a kind of its own; any other type (text, dates
// and times, exact numbers, xml, ...) travels as quoted text, which the
// server converts exactly. timestamp and rowversion are binary too, though
// the server fills them.
inline constexpr ColumnType kColumnTypes[] = {
    {"tinyint", &kIntegerValue}, {"smallint", &kIntegerValue}, {"int", &kIntegerValue},
    {"bigint", &kInt64Value},    {"float", &kFloatValue},      {"real", &kFloatValue},
    {"binary", &kBinaryValue},   {"varbinary", &kBinaryValue}, {"image", &kBinaryValue},
    {"timestamp", &kBinaryValue}, {"rowversion", &kBinaryValue},
    {"decimal", &kDecimalValue}, {"numeric", &kDecimalValue}, {"money", &kDecimalValue},
    {"smallmoney", &kDecimalValue},
};

// The kind of a column type; names compare whole, folding ASCII letters only.
const ValueKind& ColumnTypeKind(std::string_view typeName);

// Why a generated method never writes a column of this type, or empty when
// it may: the server fills rowversion values, and spatial values have no
// text form a statement could carry back whole.
std::string_view UnwritableTypeReason(std::string_view typeName);

// How the show method reads a column the server must turn into text, with
// "%s" for the column; empty for a column read as it comes. Text is what
// carries these values back whole, whatever the client's locale and the
// server's date order: dates and times in ISO 8601 with a "T" (read the
// same under every DATEFORMAT and language), exact numbers and money with
// all their digits and ".", bit as 0 or 1, a uniqueidentifier without
// braces, a hierarchyid as its path ('/1/3/') rather than its bytes, xml as
// Unicode text.
std::string_view ServerTextOf(std::string_view typeName);

// Whether values of the type are national text, written N'...'.
bool IsNationalText(std::string_view typeName);

}  // namespace scribant
