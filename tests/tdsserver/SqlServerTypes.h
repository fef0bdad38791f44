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

// The xtype groups that the write checks treat alike.
bool IsIntegerType(int xtype);
bool IsBinaryType(int xtype);  // binary, varbinary, image
inline constexpr int kTimestampType = 189;

}  // namespace scribant::tds
