/*
 * Turns a fixture catalogue into T-SQL statements, each put together from smaller pieces: names go
 * through Bracketed, types through TypeText, and a table gathers its column and constraint
 * definitions. The functions share no state, so the one order that matters is that of the
 * statements ScriptDdl returns. An index ends up in exactly one place: IsConstraint sends primary
 * keys and UNIQUE constraints into CREATE TABLE and leaves the others for CREATE INDEX.
 */
#include "tests/peer/DdlScript.h"

#include <stdexcept>

#include "core/Text.h"

namespace scribant::testing {

namespace {

bool IsAny(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (EqualsIgnoringAsciiCase(name, candidate)) return true;
    return false;
}

std::string Size(int length, int bytesPerCharacter)
{
    // A length counts bytes: an nvarchar of 100 at 2 bytes a character gives (50). A negative
    // length means max and must be caught before dividing, as -1 / 2 is 0 in C++.
    return "(" + (length < 0 ? std::string("max") : std::to_string(length / bytesPerCharacter)) + ")";
}

std::string ColumnList(const std::vector<std::string>& columns)
{
    std::string list;
    for (const std::string& column : columns) list += (list.empty() ? "" : ", ") + Bracketed(column);
    return "(" + list + ")";
}

std::string QualifiedName(const std::string& schema, const std::string& name)
{
    return Bracketed(schema) + "." + Bracketed(name);
}

std::string ColumnDefinition(const FixtureColumn& column)
{
    const std::string head = Bracketed(column.name) + " ";
    // Returns before IDENTITY and NULL are added, as T-SQL allows neither on a computed column
    // like this one.
    if (column.computed) return head + "AS (CAST(NULL AS " + TypeText(column.type) + "))";
    std::string text = head + TypeText(column.type);
    if (column.identity)
        text += " IDENTITY(" + std::to_string(column.seed) + ", " + std::to_string(column.increment) + ")";
    return text + (column.nullable ? " NULL" : " NOT NULL");
}

std::string Clustering(const FixtureIndex& index) { return index.clustered ? "CLUSTERED " : "NONCLUSTERED "; }

bool IsConstraint(const FixtureIndex& index)
{
    return index.kind == FixtureIndex::Kind::PrimaryKey || index.kind == FixtureIndex::Kind::UniqueConstraint;
}

std::string ConstraintDefinition(const FixtureIndex& index)
{
    const char* kind = index.kind == FixtureIndex::Kind::PrimaryKey ? "PRIMARY KEY " : "UNIQUE ";
    return "CONSTRAINT " + Bracketed(index.name) + " " + kind + Clustering(index) + ColumnList(index.columns);
}

std::string CreateTable(const FixtureTable& table)
{
    // Past this check parts holds at least one column, so the constraints below can each begin
    // with a comma.
    if (table.columns.empty())
        throw std::runtime_error("table " + table.schema + "." + table.name + " has no columns: no CREATE TABLE makes it");
    std::string parts;
    for (const FixtureColumn& column : table.columns) parts += (parts.empty() ? "" : ",\n    ") + ColumnDefinition(column);
    for (const FixtureIndex& index : table.indexes)
        if (IsConstraint(index)) parts += ",\n    " + ConstraintDefinition(index);
    return "CREATE TABLE " + QualifiedName(table.schema, table.name) + " (\n    " + parts + "\n)";
}

std::string CreateIndex(const FixtureTable& table, const FixtureIndex& index)
{
    const char* unique = index.kind == FixtureIndex::Kind::UniqueIndex ? "UNIQUE " : "";
    return std::string("CREATE ") + unique + Clustering(index) + "INDEX " + Bracketed(index.name) + " ON " +
           QualifiedName(table.schema, table.name) + " " + ColumnList(index.columns);
}

}  // namespace

std::string Bracketed(const std::string& name)
{
    std::string text = "[";
    // a]b becomes [a]]b]; only the closing bracket needs doubling.
    for (char c : name) text += c == ']' ? std::string("]]") : std::string(1, c);
    return text + "]";
}

std::string TypeText(const FixtureType& type)
{
    // Comes first because an alias type may share a built-in name, and its sizes belong to its
    // CREATE TYPE.
    if (!type.schema.empty()) return QualifiedName(type.schema, type.name);
    if (IsAny(type.name, {"char", "varchar", "binary", "varbinary"})) return type.name + Size(type.length, 1);
    if (IsAny(type.name, {"nchar", "nvarchar"})) return type.name + Size(type.length, 2);
    if (IsAny(type.name, {"decimal", "numeric"}))
        return type.name + "(" + std::to_string(type.prec) + ", " + std::to_string(type.scale) + ")";
    // datetime is not listed, so it falls through to its bare name even when the catalogue gives
    // it a scale.
    if (IsAny(type.name, {"time", "datetime2", "datetimeoffset"})) return type.name + "(" + std::to_string(type.scale) + ")";
    return type.name;
}

std::vector<std::string> ScriptDdl(const FixtureCatalogue& catalogue)
{
    std::vector<std::string> statements;
    // Each group may name things the earlier ones made: a type its schema, a column its alias
    // type, an index its table.
    for (const std::string& schema : catalogue.schemas) statements.push_back("CREATE SCHEMA " + Bracketed(schema));
    for (const FixtureAliasType& alias : catalogue.aliasTypes)
        statements.push_back("CREATE TYPE " + QualifiedName(alias.schema, alias.name) + " FROM " + TypeText(alias.base));
    for (const FixtureTable& table : catalogue.tables) statements.push_back(CreateTable(table));
    for (const FixtureTable& table : catalogue.tables)
        for (const FixtureIndex& index : table.indexes)
            if (!IsConstraint(index)) statements.push_back(CreateIndex(table, index));
    return statements;
}

}  // namespace scribant::testing
