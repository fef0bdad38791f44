/*
 * Fills in catalogue rows that can be derived from sysobjects, syscolumns and the constraint
 * tables, then reads the result back as C++ values. CompleteCatalogue writes the
 * INFORMATION_SCHEMA lists and the missing constraint indexes, while UserTables returns each user
 * table with its columns in colid order. All state lives in the database behind the connection.
 * The column list calls the SQL function type_name, so AddCatalogueFunctions must have run on that
 * connection first.
 */
#include "CatalogueCompletion.h"

#include "IndexCatalogue.h"
#include "SqlServerTypes.h"
#include "SqliteCall.h"

#include <sqlite3.h>

namespace scribant::tds {

namespace {

void ListTables(sqlite3* db)
{
    FirstRow(db, "TABLES",
             "insert into INFORMATION_SCHEMA.TABLES (TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE) "
             "select u.name, o.name, case when o.type = 'U' then 'BASE TABLE' else 'VIEW' end "
             "from sysobjects o join sysusers u on u.uid = o.uid where o.type in ('U', 'V') order by o.id");
}

// Alias types show as their base type, CLR types (whose base type has no
// row) by their own name, as in SQL Server's view.
void ListColumns(sqlite3* db)
{
    // The join looks for the base type's own row, whose xusertype equals the column's xtype. It is
    // a left join so that a column without such a row is kept and gets its name from type_name. A
    // NULL isnullable counts as 'NO'.
    FirstRow(db, "COLUMNS",
             "insert into INFORMATION_SCHEMA.COLUMNS (TABLE_SCHEMA, TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, "
             "DATA_TYPE, IS_NULLABLE) "
             "select u.name, o.name, c.name, c.colid, coalesce(t.name, type_name(c.xusertype)), "
             "case when c.isnullable <> 0 then 'YES' else 'NO' end "
             "from sysobjects o join sysusers u on u.uid = o.uid join syscolumns c on c.id = o.id "
             "left join systypes t on t.xusertype = c.xtype where o.type in ('U', 'V') order by o.id, c.colid");
}

// The names come in key order, which the index needs, not in the order of the table's columns.
std::vector<std::string> ConstraintColumns(sqlite3* db, const std::string& schema, const std::string& name)
{
    StatementPtr statement = PrepareBound(db,
                                          "select COLUMN_NAME from INFORMATION_SCHEMA.KEY_COLUMN_USAGE "
                                          "where CONSTRAINT_SCHEMA = ?1 and CONSTRAINT_NAME = ?2 order by ORDINAL_POSITION",
                                          {schema, name});
    std::vector<std::string> columns;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) columns.push_back(ColumnText(statement.get(), 0));
    return columns;
}

void IndexConstraints(sqlite3* db)
{
    struct Constraint {
        int64_t tableId;
        std::string schema, name;
        bool primary;
    };
    // The constraints are all read before the first AddIndex, because the query tests sysindexes,
    // the table that the new indexes go into.
    std::vector<Constraint> constraints;
    // The sort key k.xtype <> 'PK' is 0 for primary keys and 1 for unique constraints, so every
    // primary key is indexed before any unique constraint.
    StatementPtr statement = PrepareBound(db,
                                          "select k.parent_obj, u.name, k.name, k.xtype = 'PK' from sysobjects k "
                                          "join sysusers u on u.uid = k.uid where k.xtype in ('PK', 'UQ') and not exists "
                                          "(select 1 from sysindexes i where i.id = k.parent_obj and i.name = k.name) "
                                          "order by k.xtype <> 'PK', k.id",
                                          {});
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        constraints.push_back({sqlite3_column_int64(statement.get(), 0), ColumnText(statement.get(), 1),
                               ColumnText(statement.get(), 2), sqlite3_column_int64(statement.get(), 3) != 0});
    // The query admits only PK and UQ, so a constraint that is not primary must be a unique one.
    for (const Constraint& c : constraints)
        AddIndex(db, {c.tableId, c.name, c.primary, !c.primary, true, std::nullopt, ConstraintColumns(db, c.schema, c.name)});
}

// Expects a row of the select in ColumnsOf, whose fields 1 to 3 are the identity bit, iscomputed
// and xtype. The first match wins, so identity goes before computed. A NULL field reads as 0 and
// matches neither of those two.
ColumnRole RoleOf(sqlite3_stmt* column)
{
    if (sqlite3_column_int(column, 1)) return ColumnRole::Identity;
    if (sqlite3_column_int(column, 2)) return ColumnRole::Computed;
    if (sqlite3_column_int(column, 3) == kTimestampType) return ColumnRole::Timestamp;
    return ColumnRole::Plain;
}

std::vector<TableColumn> ColumnsOf(sqlite3* db, int64_t tableId)
{
    StatementPtr statement = PrepareBound(
        db,
        "select name, (status & 128) <> 0, iscomputed, xtype, prec, scale from syscolumns where id = ?1 order by colid",
        {tableId});
    std::vector<TableColumn> columns;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        columns.push_back({ColumnText(statement.get(), 0), RoleOf(statement.get()), sqlite3_column_int(statement.get(), 3),
                           sqlite3_column_int(statement.get(), 4), sqlite3_column_int(statement.get(), 5)});
    return columns;
}

}  // namespace

void CompleteCatalogue(sqlite3* db)
{
    // The two lists are inserted without a check for existing rows, so this is meant to run once
    // per database. IndexConstraints does skip constraints that have an index of the same name.
    ListTables(db);
    ListColumns(db);
    IndexConstraints(db);
}

std::vector<TableName> UserTables(sqlite3* db)
{
    StatementPtr statement = PrepareBound(
        db, "select o.id, u.name, o.name from sysobjects o join sysusers u on u.uid = o.uid where o.type = 'U' order by o.id",
        {});
    std::vector<TableName> tables;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        int64_t id = sqlite3_column_int64(statement.get(), 0);
        // ColumnsOf steps a statement of its own while this one is still open, which SQLite allows
        // on one connection.
        tables.push_back({id, ColumnText(statement.get(), 1), ColumnText(statement.get(), 2), ColumnsOf(db, id)});
    }
    return tables;
}

}  // namespace scribant::tds
