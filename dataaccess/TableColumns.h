#pragma once

#include <string>
#include <vector>

namespace scribant {

// One column of a table: its name and its SQL Server type name, as the
// catalogue gives them (code-page text; a "?" is an ordinary character).
struct Column {
    std::string name;
    std::string type;
};

struct TableColumns {
    std::vector<Column> columns;  // in column order
    std::string keyColumn;        // the primary key's first column, else the first column
};

// Where the data-access stage gets a table's columns: the database, or a
// list given on the command line.
class ColumnSource {
public:
    virtual ~ColumnSource() = default;
    virtual TableColumns ReadColumns(const std::string& tableName) = 0;
};

}  // namespace scribant
