#pragma once

#include "ObjectNames.h"

#include <vector>

struct sqlite3;

namespace scribant::tds {

// Gives each catalogued table that exists in SQLite the triggers that make
// it act as SQL Server would, from what syscolumns says of its columns:
// before a row is written, a NULL in a NOT NULL column (515), text in a
// binary, varbinary or image column (257), text that is no number in an
// integer column (245) and a value longer than its char, varchar, nchar,
// nvarchar, binary or varbinary column (8152) fail the statement with SQL Server's message; after
// an insert the identity column takes its next value, and after every insert
// or update the timestamp column a new one. (Explicit values for identity,
// computed and timestamp columns are refused before SQLite runs: see
// WriteCheck.h.)
void AddWriteTriggers(sqlite3* db, const std::vector<TableName>& tables);

}  // namespace scribant::tds
