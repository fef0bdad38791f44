#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/TableColumns.h"
#include "db/OdbcConnection.h"

namespace scribant {

// A user table: its schema (the owner on SQL Server 2000) and its own name.
struct CatalogueTable {
    std::string schema;
    std::string name;
};

// The user tables a login sees, and how each is named: bare when it is in
// the login's default schema (dbo for sa), else as schema.table. Two schemas'
// tables of one name are always told apart.
class TableList {
public:
    // Reads the login's default schema and the tables: two queries.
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
    // The table's columns and keys as the generator takes them, from
    // catalogue rows already read; fills in how statements and methods
    // name the table.
    TableColumns Describe(const CatalogueTable& table, std::vector<Column> columns,
                          const std::vector<std::vector<std::string>>& keys) const;

    const std::vector<CatalogueTable>& Tables() const { return tables_; }

private:
    static TableList Read(OdbcConnection& connection, const char* sql, const std::vector<std::string>& parameters);
    bool SharesItsName(const CatalogueTable& table) const;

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
