#pragma once

#include "ObjectNames.h"

#include <vector>

struct sqlite3;

namespace scribant::tds {

// Once every fixture has run: derives what SQLite-script fixtures leave to
// the server, so both kinds of fixture give one catalogue. Lists every table
// and view in INFORMATION_SCHEMA.TABLES and their columns in
// INFORMATION_SCHEMA.COLUMNS, and gives each PRIMARY KEY or UNIQUE
// constraint without an index its sysindexes and sysindexkeys rows (a
// primary key clustered, as indid 1, when the table has no clustered index).
void CompleteCatalogue(sqlite3* db);

// The user tables of the catalogue, with their owners.
std::vector<TableName> UserTables(sqlite3* db);

}  // namespace scribant::tds
