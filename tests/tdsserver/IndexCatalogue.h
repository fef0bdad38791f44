#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace scribant::tds {

// One index as sysindexes and sysindexkeys list it: a primary key's or
// unique constraint's, or one made by CREATE INDEX.
struct IndexEntry {
    int64_t tableId = 0;
    std::string name;
    bool primary = false;
    bool uniqueConstraint = false;
    bool unique = false;
    std::optional<bool> clustered;  // unset: clustered for a primary key when the table has no clustered index yet
    std::vector<std::string> columns;
};

// Adds the index's sysindexes row and its sysindexkeys rows in key order.
// The clustered index is indid 1, the others 2, 3 ... in the order added;
// status carries SQL Server's bits (2 unique, 16 clustered, 2048 primary key,
// 4096 unique constraint). Throws std::runtime_error for a column the table
// lacks or a second clustered index.
void AddIndex(sqlite3* db, const IndexEntry& index);

}  // namespace scribant::tds
