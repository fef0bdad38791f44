#pragma once

#include <string>
#include <vector>

#include "dataaccess/TableColumns.h"
#include "db/OdbcConnection.h"

namespace scribant {

// The database's user tables, in name order.
std::vector<std::string> LoadTableList(OdbcConnection& connection);

// The table's columns with their base type names, in declared order, and its
// key: the primary key's first column, else the first column. The table is
// the one its unqualified name reaches for the login (the login's own, else
// dbo's), as in the generated SQL. A table that does not exist gives no
// columns.
TableColumns ReadTableColumns(OdbcConnection& connection, const std::string& tableName);

}  // namespace scribant
