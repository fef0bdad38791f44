#pragma once

#include <string>
#include <vector>

namespace scribant {

// One column of a table, as the catalogue gives it (code-page text; a "?" is
// an ordinary character). What is not known is false: a column list typed
// by hand describes plain NOT NULL columns unless it says otherwise.
struct Column {
    std::string name{};
    std::string type;       // the base type's name: int, nvarchar, timestamp, ...
    bool nullable = false;  // allows NULL
    bool identity = false;  // an IDENTITY column, filled by the server
    bool computed = false;  // a computed column, filled by the server
};

struct TableColumns {
    std::vector<Column> columns;  // in column order
    // The columns that find exactly one row, in key order: the primary key,
    // else the first unique key of NOT NULL columns; empty when the table
    // has neither, so no method may change or delete "its" row.
    std::vector<std::string> keyColumns{};
    // The schema (or owner) statements qualify the table with; empty when its
    // bare name reaches it.
    std::string schema{};
    // The table's own name, without the schema; empty: the name it was asked by.
    std::string name{};
    // What methods and components are named after, when not the table's own
    // name: "Sales.Store" where another schema also has a Store.
    std::string codeName{};
};

// Where the data-access stage gets a table's columns: the database, or a
// list given on the command line.
class ColumnSource {
public:
    virtual ~ColumnSource() = default;
    virtual TableColumns ReadColumns(const std::string& tableName) = 0;
};

}  // namespace scribant
