#pragma once

#include <string>
#include <vector>

namespace scribant::testing {

// A database the TDS test server can serve: the name a link's Initial
// Catalog gives, and the fixture scripts (tests/tdsserver/fixtures) that
// make it, in order.
struct SampleDatabase {
    std::string name;
    std::vector<std::string> fixtures;
};

// The catalogues of SQL Server 2000's two sample databases, and of
// AdventureWorks (SQL Server 2008 R2: schemas, alias types, identity and
// computed columns, xml, hierarchyid, geography).
const SampleDatabase& Northwind();
const SampleDatabase& Pubs();
const SampleDatabase& AdventureWorks();
// Two tables of Chinese and otherwise awkward names and mixed types.
const SampleDatabase& OddTables();
const std::vector<SampleDatabase>& SampleDatabases();  // Northwind, pubs, AdventureWorks, the odd tables

// The user tables the database's fixtures describe, as the table list names
// them for sa and in its order, read straight from the fixture catalogue (no server, no
// driver): what connecting to the database should list.
std::vector<std::string> FixtureTableNames(const SampleDatabase& database);

}  // namespace scribant::testing
