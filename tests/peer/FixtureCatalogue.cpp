/*
 * Reads a fixture database back as plain structures by running the fixture scripts in a fresh
 * SqlEngine and querying the system tables they leave. Schemas, AliasTypes and Tables send their
 * queries through Rows, and Tables calls Columns and Indexes for each table by its id. Text,
 * Number and Int turn the engine's variant values into strings and numbers. The engine is the only
 * shared state and lives for one call of ReadFixtureCatalogue.
 */
#include "tests/peer/FixtureCatalogue.h"

#include <stdexcept>
#include <variant>

#include "tests/tdsserver/SqlEngine.h"

namespace scribant::testing {

namespace {

using tds::ResultRow;

// sysindexes status bits: unique, clustered, primary key, unique constraint.
constexpr int64_t kUnique = 2, kClustered = 16, kPrimaryKey = 2048, kUniqueConstraint = 4096;

// Binds params by position as ?1, ?2 and so on, and throws when the engine answers with a server
// message. The rows are returned whole, so a caller can run further queries while it loops over
// them.
std::vector<ResultRow> Rows(tds::SqlEngine& engine, const std::string& sql, std::vector<tds::SqlValue> params = {})
{
    std::vector<tds::NamedValue> named;
    for (size_t i = 0; i < params.size(); ++i) named.push_back({"?" + std::to_string(i + 1), params[i]});
    tds::EngineOutcome outcome = engine.Execute(sql, named);
    if (auto* error = std::get_if<tds::ServerMessage>(&outcome))
        throw std::runtime_error("reading the fixture catalogue: " + error->text + " in: " + sql);
    return std::get<tds::StatementResult>(std::move(outcome)).rows;
}

std::string Text(const tds::SqlValue& value)
{
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return {};
}

// A real is cut toward zero, and a value that is neither integer nor real gives 0.
int64_t Number(const tds::SqlValue& value)
{
    if (auto* number = std::get_if<int64_t>(&value)) return *number;
    if (auto* real = std::get_if<double>(&value)) return static_cast<int64_t>(*real);
    return 0;
}

int Int(const tds::SqlValue& value) { return static_cast<int>(Number(value)); }

std::vector<std::string> Schemas(tds::SqlEngine& engine)
{
    std::vector<std::string> schemas;
    // Takes only owners that have a user table or an alias type; xusertype from 257 up marks the
    // alias types. dbo is left out because a SQL Server database already has it and CREATE SCHEMA
    // would fail.
    for (const ResultRow& row : Rows(engine, "select u.name from sysusers u where u.name <> 'dbo' and (exists "
                                             "(select 1 from sysobjects o where o.uid = u.uid and o.type = 'U') or exists "
                                             "(select 1 from systypes t where t.uid = u.uid and t.xusertype >= 257)) "
                                             "order by u.uid"))
        schemas.push_back(Text(row[0]));
    return schemas;
}

std::vector<FixtureAliasType> AliasTypes(tds::SqlEngine& engine)
{
    std::vector<FixtureAliasType> types;
    // The base type is the row whose xusertype equals the alias's xtype. Sizes come from the first
    // column declared with the alias; where no column uses it, coalesce takes the length from the
    // type itself.
    for (const ResultRow& row : Rows(engine,
                                     "select u.name, t.name, b.name, c.prec, c.scale, coalesce(c.length, t.length) "
                                     "from systypes t join sysusers u on u.uid = t.uid "
                                     "join systypes b on b.xusertype = t.xtype "
                                     "left join syscolumns c on c.rowid = (select min(rowid) from syscolumns "
                                     "where xusertype = t.xusertype) "
                                     "where t.xusertype >= 257 order by t.xusertype"))
        types.push_back({Text(row[0]), Text(row[1]), {"", Text(row[2]), Int(row[3]), Int(row[4]), Int(row[5])}});
    return types;
}

std::vector<FixtureColumn> Columns(tds::SqlEngine& engine, int64_t tableId)
{
    const tds::IdentityCounter identity = engine.Identity(tableId);
    std::vector<FixtureColumn> columns;
    // The left joins keep a column whose type is not in systypes, so that the check below can
    // report it; inner joins would drop it silently. The schema is filled only for alias types,
    // which is how TypeText and ForBabelfish tell them from built-in ones.
    for (const ResultRow& row : Rows(engine,
                                     "select c.name, case when t.xusertype >= 257 then u.name else '' end, t.name, "
                                     "c.prec, c.scale, c.length, c.isnullable, c.status & 128, c.iscomputed "
                                     "from syscolumns c left join systypes t on t.xusertype = c.xusertype "
                                     "left join sysusers u on u.uid = t.uid where c.id = ?1 order by c.colid",
                                     {tableId})) {
        FixtureColumn column;
        column.name = Text(row[0]);
        if (Text(row[2]).empty()) throw std::runtime_error("column " + column.name + " has a type systypes lacks");
        column.type = {Text(row[1]), Text(row[2]), Int(row[3]), Int(row[4]), Int(row[5])};
        column.nullable = Number(row[6]) != 0;
        column.identity = Number(row[7]) != 0;
        column.computed = Number(row[8]) != 0;
        // The counter belongs to the table, so its values are copied only to the column whose
        // status has bit 128.
        if (column.identity) {
            column.seed = identity.seed;
            column.increment = identity.increment;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

FixtureIndex::Kind KindOf(int64_t status)
{
    // The order matters because bits can be combined: 2066 is 2048 + 16 + 2, and testing kUnique
    // first would call that primary key a unique index.
    if (status & kPrimaryKey) return FixtureIndex::Kind::PrimaryKey;
    if (status & kUniqueConstraint) return FixtureIndex::Kind::UniqueConstraint;
    return status & kUnique ? FixtureIndex::Kind::UniqueIndex : FixtureIndex::Kind::Index;
}

std::vector<FixtureIndex> Indexes(tds::SqlEngine& engine, int64_t tableId)
{
    std::vector<FixtureIndex> indexes;
    for (const ResultRow& row :
         Rows(engine, "select indid, name, status from sysindexes where id = ?1 order by indid", {tableId})) {
        FixtureIndex index{Text(row[1]), KindOf(Number(row[2])), (Number(row[2]) & kClustered) != 0, {}};
        // Ordered by keyno, the position in the key, which can differ from the order of the
        // columns in the table.
        for (const ResultRow& key : Rows(engine,
                                         "select c.name from sysindexkeys k join syscolumns c on c.id = k.id and "
                                         "c.colid = k.colid where k.id = ?1 and k.indid = ?2 order by k.keyno",
                                         {tableId, row[0]}))
            index.columns.push_back(Text(key[0]));
        indexes.push_back(std::move(index));
    }
    return indexes;
}

std::vector<FixtureTable> Tables(tds::SqlEngine& engine)
{
    std::vector<FixtureTable> tables;
    for (const ResultRow& row : Rows(engine, "select o.id, u.name, o.name from sysobjects o join sysusers u on "
                                             "u.uid = o.uid where o.type = 'U' order by o.id")) {
        const int64_t id = Number(row[0]);
        tables.push_back({Text(row[1]), Text(row[2]), Columns(engine, id), Indexes(engine, id)});
    }
    return tables;
}

}  // namespace

FixtureCatalogue ReadFixtureCatalogue(const std::vector<std::string>& fixtureScripts)
{
    tds::SqlEngine engine(fixtureScripts);
    // The results hold their own copies of the text, so nothing refers to the engine once it is
    // gone.
    return {Schemas(engine), AliasTypes(engine), Tables(engine)};
}

}  // namespace scribant::testing
