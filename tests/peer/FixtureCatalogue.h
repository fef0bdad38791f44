#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scribant::testing {

// What the catalogue of the TDS test server's fixtures says of a database's
// schemas, alias types and user tables: enough to write the T-SQL that makes
// the same tables on another server (DdlScript.h).

// A column's type as syscolumns gives it: the declared type's name (a
// built-in type's, or an alias type's with its schema) and the sizes.
struct FixtureType {
    std::string schema;  // an alias type's; empty for a built-in type
    std::string name;
    int prec = 0;    // characters of a text type, digits of a number
    int scale = 0;   // digits after the point, or of fractional seconds
    int length = 0;  // bytes; -1 for a (max) type
};

struct FixtureColumn {
    std::string name;
    FixtureType type;
    bool nullable = true;
    bool identity = false;
    int64_t seed = 1;
    int64_t increment = 1;
    bool computed = false;
};

// A row of sysindexes with its columns in key order.
struct FixtureIndex {
    enum class Kind { PrimaryKey, UniqueConstraint, UniqueIndex, Index };
    std::string name;
    Kind kind = Kind::Index;
    bool clustered = false;
    std::vector<std::string> columns;
};

struct FixtureTable {
    std::string schema;
    std::string name;
    std::vector<FixtureColumn> columns;  // in colid order
    std::vector<FixtureIndex> indexes;   // in indid order
};

// CREATE TYPE schema.name FROM base: `base` names the base type and holds
// the sizes of the first column declared with the alias (systypes keeps
// only the length).
struct FixtureAliasType {
    std::string schema;
    std::string name;
    FixtureType base;
};

struct FixtureCatalogue {
    std::vector<std::string> schemas;  // those owning a table or alias type, dbo aside
    std::vector<FixtureAliasType> aliasTypes;
    std::vector<FixtureTable> tables;  // every user table, in object id order
};

// Loads the fixture texts (as TdsTestServer's ServerOptions takes them) into
// the test server's SQL engine and reads its catalogue. Throws
// std::runtime_error when a fixture fails to load.
FixtureCatalogue ReadFixtureCatalogue(const std::vector<std::string>& fixtureScripts);

}  // namespace scribant::testing
