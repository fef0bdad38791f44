#pragma once

// Every SQL text Scribant sends, in one place. They read SQL Server 2000's
// catalogue and still work on every later version, where tables live in
// schemas (an owner on SQL Server 2000 plays the same part).
//
// A table is named by its schema and its name, both read from
// INFORMATION_SCHEMA, which gives the owner on SQL Server 2000 and the schema
// from 2005 on. Its object id comes from object_id of the bracketed two-part
// name, built in the statement from those two texts with "]" doubled, never
// with quotename (which some T-SQL servers make differently).
//
// Each catalogue read comes in two forms: for every table at once (a constant
// number of round trips whatever the number of tables) and for one table,
// whose schema and name are the parameters.

namespace scribant::sql {

// The bracketed two-part name of INFORMATION_SCHEMA row `t`.
#define SCRIBANT_SQL_TABLE_ID(t)                                                               \
    "object_id('[' + replace(" t ".TABLE_SCHEMA, ']', ']]') + '].[' + replace(" t ".TABLE_NAME, " \
    "']', ']]') + ']')"

// The user tables, dbo's first and then by schema, without the diagram tables
// SQL Server creates (dtproperties up to 2000, sysdiagrams from 2005 on).
#define SCRIBANT_SQL_USER_TABLES(t)                                          \
    "where " t ".TABLE_TYPE = 'BASE TABLE' and not (" t ".TABLE_SCHEMA = 'dbo' " \
    "and " t ".TABLE_NAME in ('dtproperties', 'sysdiagrams'))"

#define SCRIBANT_SQL_TABLE_LIST(filter)                                                            \
    "select t.TABLE_SCHEMA, t.TABLE_NAME from INFORMATION_SCHEMA.TABLES t " SCRIBANT_SQL_USER_TABLES("t") \
    filter " order by case when t.TABLE_SCHEMA = 'dbo' then 0 else 1 end, t.TABLE_SCHEMA, t.TABLE_NAME"

inline constexpr const char* kTableList = SCRIBANT_SQL_TABLE_LIST("");
// The tables whose own name is either parameter: those a name such as
// Staff or Sales.Store may reach, and every other schema's table of that name.
inline constexpr const char* kTablesNamed =
    SCRIBANT_SQL_TABLE_LIST(" and (t.TABLE_NAME = ? or t.TABLE_NAME = ?)");

// One row per column, in the order each table declares them: colorder, then
// colid, since colorder is 0 for every column from SQL Server 2005 on.
// systypes joins on xusertype = the column's base type, so alias types and
// sysname read as their base type and each column comes once; CLR types
// (hierarchyid, geometry, geography) share one base type that has no row of
// its own, so they are named by their own type instead.
// Columns: schema, table, column, type, isnullable, IsIdentity, IsComputed.
#define SCRIBANT_SQL_COLUMNS(filter)                                                                    \
    "select t.TABLE_SCHEMA, t.TABLE_NAME, c.name, coalesce(ty.name, type_name(c.xusertype)), c.isnullable, " \
    "columnproperty(c.id, c.name, 'IsIdentity'), columnproperty(c.id, c.name, 'IsComputed') "              \
    "from INFORMATION_SCHEMA.TABLES t "                                                                   \
    "join syscolumns c on c.id = " SCRIBANT_SQL_TABLE_ID("t") " "                                        \
    "left join systypes ty on ty.xusertype = c.xtype " SCRIBANT_SQL_USER_TABLES("t") filter             \
    " order by t.TABLE_SCHEMA, t.TABLE_NAME, c.colorder, c.colid"

inline constexpr const char* kAllColumns = SCRIBANT_SQL_COLUMNS("");
inline constexpr const char* kColumns = SCRIBANT_SQL_COLUMNS(" and t.TABLE_SCHEMA = ? and t.TABLE_NAME = ?");

// The columns of every key a method may find its row by, in key order: the
// primary key (rank 0), the unique constraints (1), then every unique index
// (2; those that back a constraint come again, which does no harm).
// Columns: schema, table, rank, key name, column, position.
#define SCRIBANT_SQL_KEYS(filterTc, filterT)                                                              \
    "select tc.TABLE_SCHEMA, tc.TABLE_NAME, "                                                           \
    "case when tc.CONSTRAINT_TYPE = 'PRIMARY KEY' then 0 else 1 end, tc.CONSTRAINT_NAME, "              \
    "k.COLUMN_NAME, k.ORDINAL_POSITION "                                                                 \
    "from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc "                                                      \
    "join INFORMATION_SCHEMA.KEY_COLUMN_USAGE k on k.CONSTRAINT_SCHEMA = tc.CONSTRAINT_SCHEMA "           \
    "and k.CONSTRAINT_NAME = tc.CONSTRAINT_NAME and k.TABLE_SCHEMA = tc.TABLE_SCHEMA "                   \
    "and k.TABLE_NAME = tc.TABLE_NAME "                                                                  \
    "where tc.CONSTRAINT_TYPE in ('PRIMARY KEY', 'UNIQUE')" filterTc " "                                 \
    "union all "                                                                                         \
    "select t.TABLE_SCHEMA, t.TABLE_NAME, 2, i.name, col_name(i.id, ik.colid), ik.keyno "               \
    "from INFORMATION_SCHEMA.TABLES t "                                                                   \
    "join sysindexes i on i.id = " SCRIBANT_SQL_TABLE_ID("t") " "                                        \
    "join sysindexkeys ik on ik.id = i.id and ik.indid = i.indid "                                       \
    "where i.indid between 1 and 254 and indexproperty(i.id, i.name, 'IsUnique') = 1" filterT             \
    " order by 1, 2, 3, 4, 6"

inline constexpr const char* kAllKeys = SCRIBANT_SQL_KEYS("", "");
inline constexpr const char* kKeys = SCRIBANT_SQL_KEYS(" and tc.TABLE_SCHEMA = ? and tc.TABLE_NAME = ?",
                                                       " and t.TABLE_SCHEMA = ? and t.TABLE_NAME = ?");

#undef SCRIBANT_SQL_KEYS
#undef SCRIBANT_SQL_TABLE_LIST
#undef SCRIBANT_SQL_COLUMNS
#undef SCRIBANT_SQL_USER_TABLES
#undef SCRIBANT_SQL_TABLE_ID

}  // namespace scribant::sql
