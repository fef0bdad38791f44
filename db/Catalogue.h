#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/TableColumns.h"
#include "db/OdbcConnection.h"

namespace scribant {

namespace sql {
struct CatalogueDialect;
}

// A user table: its schema (the owner on SQL Server 2000) and its own name,
// as declared, and its object id (decimal text, as the server gave it).
struct CatalogueTable {
    std::string schema;
    std::string name;
    std::string id;
};

// A read of the catalogue over every table may take many times one small
// query: it is bounded by this many times the connection's query limit.
inline constexpr int kWholeCatalogueTimeoutFactor = 10;

// The user tables a login sees, and how each is named: bare when it is in
// the login's default schema (dbo for sa), else as schema.table. Two schemas'
// tables of one name are always told apart.
//
// Which catalogue is read follows from the server's version: SQL Server 2000's
// system tables, or the catalogue views of every later server. Names come in
// the case they were declared in, also from servers whose catalogue views
// give them in lower case. A failed read throws ScribantError naming the read
// and the table, with the driver's message and SQLSTATE.
class TableList {
public:
    // Reads the server's version, the login's default schema and the tables:
    // three or four queries, whatever the number of tables.
    static TableList Load(OdbcConnection& connection);
    // The same for the tables a name may reach, and those that share their
    // name: enough to find and describe that table without listing them all.
    static TableList LoadFor(OdbcConnection& connection, std::string_view name);

    // The names the table list shows, dbo's tables first, then by schema.
    std::vector<std::string> Names() const;
    // The name the list shows for a table: Staff, Sales.Store.
    std::string NameOf(const CatalogueTable& table) const;
    // The table a name reaches: a name the list shows (compared as the
    // server compares names, without regard to case), or schema.table.
    // Null for a name that reaches none.
    const CatalogueTable* Find(std::string_view name) const;
    // One table's columns and key, as the generator takes them: three or
    // four queries. No columns when the table has gone since the list was read.
    TableColumns ReadColumns(OdbcConnection& connection, const CatalogueTable& table) const;
    // Every table's, by the names the list shows, in three or four queries.
    std::map<std::string, TableColumns> ReadAllColumns(OdbcConnection& connection) const;

    const std::vector<CatalogueTable>& Tables() const { return tables_; }

private:
    static TableList Read(OdbcConnection& connection, const std::vector<std::string>& names);
    // The columns and key as the generator takes them; fills in how
    // statements and methods name the table.
    TableColumns Describe(const CatalogueTable& table, std::vector<Column> columns,
                          std::vector<std::string> keyColumns) const;
    bool SharesItsName(const CatalogueTable& table) const;

    const sql::CatalogueDialect* dialect_ = nullptr;
    std::string defaultSchema_;
    std::vector<CatalogueTable> tables_;
};

// The database's user tables, as the list shows them.
std::vector<std::string> LoadTableList(OdbcConnection& connection);

// The table's columns with their base type names, nullability and the
// server-filled ones, in declared order, and the key that finds one row:
// the primary key, else the first unique constraint or unique index whose
// columns are all NOT NULL, else none. `tableName` is a name of the table
// list (or schema.table); a table that does not exist gives no columns.
TableColumns ReadTableColumns(OdbcConnection& connection, const std::string& tableName);

// The same for every table of the list at once, in a constant number of
// queries, by the names the list shows.
std::map<std::string, TableColumns> ReadAllTableColumns(OdbcConnection& connection, const TableList& list);

}  // namespace scribant
