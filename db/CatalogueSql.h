#pragma once

// Every SQL text Scribant sends, in one place. They read SQL Server 2000's
// catalogue and still work on every later version.

namespace scribant::sql {

// The user tables, by name, without the designer's dtproperties.
inline constexpr const char* kTableList =
    "select [name] as TabName,type as TabType, Info as ColumnNums from sysobjects  where type = 'U' and [Name]<> "
    "'dtproperties' order by [Name] ";

// The columns of one table (the parameter), in column order, one row each.
// systypes joins on xusertype: each type row has its own xusertype, and a
// column's xtype is its base type's, so sysname columns read as nvarchar and
// alias types as their base type, each column once.
inline constexpr const char* kColumns =
    "select c.name as ColumnName, c.xtype, t.name as TypeName, c.prec, c.length "
    "from syscolumns c join sysobjects o on o.id = c.id join systypes t on t.xusertype = c.xtype "
    "where o.name = ? order by c.colorder";

// The primary key's columns of one table (the parameter), in key order.
inline constexpr const char* kPrimaryKey =
    "select k.COLUMN_NAME from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc "
    "join INFORMATION_SCHEMA.KEY_COLUMN_USAGE k on k.CONSTRAINT_NAME = tc.CONSTRAINT_NAME "
    "and k.TABLE_NAME = tc.TABLE_NAME "
    "where tc.CONSTRAINT_TYPE = 'PRIMARY KEY' and tc.TABLE_NAME = ? order by k.ORDINAL_POSITION";

}  // namespace scribant::sql
