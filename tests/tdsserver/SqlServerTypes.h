#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant::tds {

// A type as a column declaration names it: "nvarchar" with {"50"},
// "decimal" with {"18", "2"}, "varbinary" with {"max"}.
struct TypeSpec {
    std::string schema;  // empty unless written, as in [dbo].[Name]
    std::string name;
    std::vector<std::string> arguments;
};

// How syscolumns describes a column of a built-in type, as SQL Server
// reports it: base type, declared type, bytes, precision, scale.
struct ColumnTypeFacts {
    int xtype = 0;
    int xusertype = 0;
    int length = 0;  // -1 for the (max) types, xml and the CLR types
    int prec = 0;
    int scale = 0;
    bool nullableByDefault = true;  // sysname and timestamp are NOT NULL unless told
    std::string sqlite;             // the column's type in the SQLite table
};

// The facts for a built-in type (rowversion reads as timestamp, sysname as
// nvarchar(128)); nothing for a name that is no built-in type.
std::optional<ColumnTypeFacts> BuiltInType(const TypeSpec& type);

// How the server turns a string into a value of the base type `xtype`,
// written into a column of it, compared with one, or cast to it: reading a
// date or time (DateTimeText.h), a money or decimal amount (NumberText.h),
// or keeping only what the database's code page holds (char, varchar, text).
enum class TextConversion { None, DateTime, Money, Decimal, CodePage };
TextConversion TextConversionOf(int xtype);

// The bytes a decimal or numeric value takes: 5, 9, 13 or 17 by precision.
int DecimalLength(int precision);

// The xtype groups that the write checks treat alike.
bool IsIntegerType(int xtype);
bool IsBinaryType(int xtype);  // binary, varbinary, image
inline constexpr int kTimestampType = 189;

}  // namespace scribant::tds
