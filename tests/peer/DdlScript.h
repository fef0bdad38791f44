#pragma once

#include <string>
#include <vector>

#include "tests/peer/FixtureCatalogue.h"

namespace scribant::testing {

// The T-SQL DDL that makes a fixture catalogue's tables on a SQL Server, one
// statement per string, without terminators: CREATE SCHEMA for each schema,
// CREATE TYPE ... FROM for each alias type, CREATE TABLE for each table with
// its columns (type and sizes, NULL or NOT NULL, IDENTITY(seed, increment))
// and its PRIMARY KEY and UNIQUE constraints by name, then CREATE INDEX for
// each other index. Names are bracketed. The catalogue keeps no computed
// column's expression: such a column is written AS (CAST(NULL AS <its
// catalogued type>)), which reads NULL as on the test server and keeps the
// type. Throws std::runtime_error for a table without columns, which no
// CREATE TABLE can make.
std::vector<std::string> ScriptDdl(const FixtureCatalogue& catalogue);

// A type as a declaration spells it: "nvarchar(50)", "decimal(9, 2)",
// "varbinary(max)", "datetime2(7)", "[dbo].[Phone]".
std::string TypeText(const FixtureType& type);

// [name], a closing bracket in it doubled.
std::string Bracketed(const std::string& name);

}  // namespace scribant::testing
