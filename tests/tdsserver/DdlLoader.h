#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct sqlite3;

namespace scribant::tds {

// The seed and increment of a table's identity column.
struct IdentitySeed {
    int64_t tableId = 0;
    int64_t seed = 1;
    int64_t increment = 1;
};

// Loads a T-SQL DDL fixture (see DdlStatements.h) into a database that
// catalogue.sql has prepared: the catalogue rows SQL Server keeps for each
// schema, alias type, table, column, key and index, and a real SQLite table
// per table (named as ObjectNames says) for statements to run on. Identity,
// computed and timestamp columns are nullable there: the server fills them.
// Returns the identity columns' seeds. Throws std::runtime_error naming the
// statement that fails.
std::vector<IdentitySeed> LoadDdlFixture(sqlite3* db, std::string_view tsql);

}  // namespace scribant::tds
