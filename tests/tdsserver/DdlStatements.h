#pragma once

#include "SqlServerTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace scribant::tds {

// The statements of a T-SQL DDL fixture, as parsed; names are unquoted.

struct CreateSchema {
    std::string name;
};

// CREATE TYPE [schema.]name FROM base [NULL | NOT NULL]: an alias type.
struct CreateType {
    std::string schema = "dbo";
    std::string name;
    TypeSpec base;
    bool nullable = true;
};

struct ColumnDefinition {
    std::string name;
    TypeSpec type;                // unused for a computed column
    std::optional<bool> nullable;  // as written; the type's default otherwise
    bool identity = false;
    int64_t seed = 1;
    int64_t increment = 1;
    bool computed = false;         // AS (expression): never evaluated, reads NULL
    std::string defaultSql;       // the DEFAULT expression as written, or empty
};

// A PRIMARY KEY or UNIQUE constraint, or a CREATE INDEX.
struct KeyDefinition {
    std::string name;  // empty: the loader names it as SQL Server would
    bool primary = false;
    bool unique = true;
    std::optional<bool> clustered;  // as written; primary keys cluster by default
    std::vector<std::string> columns;
};

struct CreateTable {
    std::string schema = "dbo";
    std::string name;
    std::vector<ColumnDefinition> columns;
    std::vector<KeyDefinition> keys;
};

struct CreateIndex {
    std::string schema = "dbo";
    std::string table;
    KeyDefinition index;
};

using DdlStatement = std::variant<CreateSchema, CreateType, CreateTable, CreateIndex>;

// Parses a fixture of CREATE SCHEMA, CREATE TYPE, CREATE TABLE and CREATE
// INDEX statements separated by semicolons. CHECK, FOREIGN KEY, REFERENCES,
// COLLATE and other clauses that do not shape the catalogue are skipped.
// Throws std::runtime_error naming the statement that does not parse.
std::vector<DdlStatement> ParseDdl(std::string_view tsql);

}  // namespace scribant::tds
