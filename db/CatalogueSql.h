#pragma once

#include <string>
#include <string_view>

#include "core/MessageCatalogue.h"

// Every SQL text the catalogue sends, in one place, in two dialects: SQL
// Server 2000's system tables, and the catalogue views every later server has
// (SQL Server 2005 to today, Azure SQL, and T-SQL servers built on other
// engines, such as Babelfish). Each fact comes from a view the server is sure
// to have, never from a compatibility view a server may lack.
//
// The reads join nothing they can avoid: tables, columns and keys come back
// with their object and column ids, and the program puts them together, so
// a read over many tables stays one pass over one or two views. Every text
// column is cast to nvarchar(128), so no server can hand back a type the
// driver cannot read (a union typed varchar(max), say).

namespace scribant::sql {

// A read of the catalogue: its text for every table at once, and for one
// table, where `oneTable` comes between `select` and `order` (followed by the
// table's object id where it ends in "= ", else with name parameters).
struct CatalogueRead {
    std::string_view select;
    std::string_view oneTable;
    std::string_view order;
};

struct CatalogueDialect {
    MessageId name;                  // for messages: which catalogue was read
    std::string_view defaultSchema;  // the schema a bare name reaches
    // Schema, name, object id; dbo's tables first, then by schema and name.
    // For one table: the tables whose own name is either parameter.
    CatalogueRead tables;
    // Columns: object id, column id, name, base type, nullable, identity,
    // computed; in the order each table declares them.
    CatalogueRead columns;
    // Columns: object id, rank (0 primary key, 1 unique constraint, 2 unique
    // index), key name, column id, position; in key order.
    CatalogueRead keys;
    // Where the views above give names in another case than declared: the
    // declared names, as schema, table (and column). Empty when they agree.
    CatalogueRead declaredTables;
    CatalogueRead declaredColumns;
};

// The server's version, which chooses the dialect: 8.x is SQL Server 2000.
inline constexpr std::string_view kProductVersion = "select cast(serverproperty('ProductVersion') as nvarchar(128))";

// The user tables without the diagram tables SQL Server creates (dtproperties
// up to 2000, sysdiagrams from 2005 on).
#define SCRIBANT_SQL_NOT_DIAGRAMS(schema, name) \
    " and not (" schema " = 'dbo' and " name " in ('dtproperties', 'sysdiagrams'))"
#define SCRIBANT_SQL_DBO_FIRST(schema, name) \
    " order by case when " schema " = 'dbo' then 0 else 1 end, " schema ", " name

// SQL Server 2000: owners play the part of schemas, and a table's owner is
// the user its sysobjects row names. Columns in colorder, then colid: colorder is
// 0 for every column on later servers that still read this dialect.
// systypes joins on xusertype = the column's base type, so alias types and
// sysname read as their base type and each column comes once. sysindexes'
// status marks keys made by a PRIMARY KEY (2048) or UNIQUE (4096) constraint.
inline constexpr CatalogueDialect kSqlServer2000{
    MessageId::SystemTablesNoun,
    "select cast(user_name() as nvarchar(128))",
    {"select cast(u.name as nvarchar(128)), cast(o.name as nvarchar(128)), o.id "
     "from sysobjects o join sysusers u on u.uid = o.uid where o.xtype = 'U'" SCRIBANT_SQL_NOT_DIAGRAMS("u.name",
                                                                                                   "o.name"),
     " and (o.name = ? or o.name = ?)", SCRIBANT_SQL_DBO_FIRST("u.name", "o.name")},
    {"select c.id, c.colid, cast(c.name as nvarchar(128)), "
     "cast(coalesce(ty.name, type_name(c.xusertype)) as nvarchar(128)), c.isnullable, "
     "columnproperty(c.id, c.name, 'IsIdentity'), columnproperty(c.id, c.name, 'IsComputed') "
     "from syscolumns c join sysobjects o on o.id = c.id left join systypes ty on ty.xusertype = c.xtype "
     "where o.xtype = 'U'",
     " and c.id = ", " order by c.id, c.colorder, c.colid"},
    {"select i.id, case when (i.status & 2048) <> 0 then 0 when (i.status & 4096) <> 0 then 1 else 2 end, "
     "cast(i.name as nvarchar(128)), k.colid, k.keyno "
     "from sysindexes i join sysindexkeys k on k.id = i.id and k.indid = i.indid join sysobjects o on o.id = i.id "
     "where o.xtype = 'U' and i.indid between 1 and 254 and indexproperty(i.id, i.name, 'IsUnique') = 1",
     " and i.id = ", " order by 1, 2, 3, 5"},
    {},
    {},
};

// SQL Server 2005 and later: sys.tables, sys.columns, sys.indexes. The base
// type is the sys.types row of the column's system type; CLR types
// (hierarchyid, geometry, geography) share a system type that has no row of
// its own, so they are named by their own type. Some servers give names in
// these views in lower case; INFORMATION_SCHEMA keeps them as declared.
inline constexpr CatalogueDialect kCatalogueViews{
    MessageId::CatalogueViewsNoun,
    "select cast(schema_name() as nvarchar(128))",
    {"select cast(s.name as nvarchar(128)), cast(t.name as nvarchar(128)), t.object_id "
     "from sys.tables t join sys.schemas s on s.schema_id = t.schema_id "
     "where t.is_ms_shipped = 0" SCRIBANT_SQL_NOT_DIAGRAMS("s.name", "t.name"),
     " and (t.name = ? or t.name = ?)", SCRIBANT_SQL_DBO_FIRST("s.name", "t.name")},
    {"select c.object_id, c.column_id, cast(c.name as nvarchar(128)), "
     "cast(coalesce(ty.name, type_name(c.user_type_id)) as nvarchar(128)), c.is_nullable, c.is_identity, "
     "c.is_computed from sys.columns c join sys.tables t on t.object_id = c.object_id "
     "left join sys.types ty on ty.user_type_id = c.system_type_id where t.is_ms_shipped = 0",
     " and c.object_id = ", " order by c.object_id, c.column_id"},
    {"select i.object_id, case when i.is_primary_key = 1 then 0 when i.is_unique_constraint = 1 then 1 else 2 end, "
     "cast(i.name as nvarchar(128)), ic.column_id, ic.key_ordinal "
     "from sys.indexes i join sys.index_columns ic on ic.object_id = i.object_id and ic.index_id = i.index_id "
     "join sys.tables t on t.object_id = i.object_id "
     "where t.is_ms_shipped = 0 and i.is_unique = 1 and ic.key_ordinal > 0",
     " and i.object_id = ", " order by 1, 2, 3, 5"},
    {"select cast(t.TABLE_SCHEMA as nvarchar(128)), cast(t.TABLE_NAME as nvarchar(128)) "
     "from INFORMATION_SCHEMA.TABLES t where t.TABLE_TYPE = 'BASE TABLE'",
     " and (t.TABLE_NAME = ? or t.TABLE_NAME = ?)", ""},
    {"select cast(c.TABLE_SCHEMA as nvarchar(128)), cast(c.TABLE_NAME as nvarchar(128)), "
     "cast(c.COLUMN_NAME as nvarchar(128)) from INFORMATION_SCHEMA.COLUMNS c",
     " where c.TABLE_SCHEMA = ? and c.TABLE_NAME = ?", ""},
};

// A read's text for every table.
inline std::string TextForAll(const CatalogueRead& read) { return std::string(read.select) + std::string(read.order); }

// A read's text for one table: `objectId` (a number the server gave) ends
// the filter of a read by id; a read by name takes parameters instead.
inline std::string TextForOne(const CatalogueRead& read, std::string_view objectId = {})
{
    return std::string(read.select) + std::string(read.oneTable) + std::string(objectId) + std::string(read.order);
}

#undef SCRIBANT_SQL_NOT_DIAGRAMS
#undef SCRIBANT_SQL_DBO_FIRST

}  // namespace scribant::sql
