#pragma once

// Every SQL text Scribant sends, in one place. They read SQL Server 2000's
// catalogue and still work on every later version.

namespace scribant::sql {

// The user tables, by name, without the designer's dtproperties. Only the
// name is read: sysobjects' Info column is reserved for the server's own use
// from SQL Server 2005 on, so the list asks for nothing it does not need.
inline constexpr const char* kTableList =
    "select [name] as TabName from sysobjects  where type = 'U' and [Name]<> 'dtproperties' order by [Name] ";

// Both queries below read exactly the table that the table's name (the
// parameter), written unqualified in the generated SQL, reaches for this
// login: object_id(quotename(name)) resolves it as the server does, the
// login's own table first, then dbo's. Matching sysobjects by name instead
// would mix two owners' tables of the same name.

// The columns of that table in declared order, one row each. colorder alone
// is not enough: it is 0 for every column from SQL Server 2005 on (and on
// some other T-SQL servers), so colid decides there.
// systypes joins on xusertype: each type row has its own xusertype, and a
// column's xtype is its base type's, so sysname columns read as nvarchar and
// alias types as their base type, each column once.
inline constexpr const char* kColumns =
    "select c.name as ColumnName, c.xtype, t.name as TypeName, c.prec, c.length "
    "from syscolumns c join systypes t on t.xusertype = c.xtype "
    "where c.id = object_id(quotename(?)) order by c.colorder, c.colid";

// The primary key's columns of that table, in key order. A constraint is
// named within its owner's schema, so the key columns join on both.
inline constexpr const char* kPrimaryKey =
    "select k.COLUMN_NAME from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc "
    "join INFORMATION_SCHEMA.KEY_COLUMN_USAGE k on k.CONSTRAINT_SCHEMA = tc.CONSTRAINT_SCHEMA "
    "and k.CONSTRAINT_NAME = tc.CONSTRAINT_NAME "
    "where tc.CONSTRAINT_TYPE = 'PRIMARY KEY' "
    "and object_id(quotename(tc.TABLE_SCHEMA) + '.' + quotename(tc.TABLE_NAME)) = object_id(quotename(?)) "
    "order by k.ORDINAL_POSITION";

}  // namespace scribant::sql
