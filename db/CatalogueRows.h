#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dataaccess/TableColumns.h"
#include "db/OdbcConnection.h"

namespace scribant {

// One table's catalogue rows, put together by its object id: its columns in
// declared order, each column's id beside it, and its key rows.
struct TableRows {
    std::vector<Column> columns;
    std::vector<std::string> columnIds;
    std::vector<Row> keys;  // rank, key name, column id, position; in key order
};
using TableRowsById = std::unordered_map<std::string, TableRows>;

// Column rows: object id, column id, name, type, nullable, identity, computed.
void AddColumnRows(TableRowsById& tables, std::vector<Row> rows);
// Key rows: object id, rank, key name, column id, position.
void AddKeyRows(TableRowsById& tables, std::vector<Row> rows);

// The key that finds one row: the first key (by rank, then name) whose
// columns all exist and are NOT NULL; a primary key always qualifies. Empty
// when none does.
std::vector<std::string> ChooseKey(const TableRows& table);

// Names as a server that ignores case compares them: ASCII letters folded
// (servers that keep names in lower case fold only those).
std::string FoldedName(std::string_view name);

// The spelling a name was declared with, among `declared` (the names of its
// scope as INFORMATION_SCHEMA gives them): itself when declared so (a server
// that tells case apart may hold both "a" and "A"), else the one declared
// name that differs from it only in case, else itself.
std::string DeclaredSpelling(const std::string& name, const std::vector<std::string>& declared);

}  // namespace scribant
