/*
 * Pairs each sample database's name with its fixture scripts, and works out from those scripts
 * alone which user tables a connection should list. The accessors return references to
 * function-local statics, built on first call; the combined list holds copies of them.
 * FixtureTableNames runs a catalogue query on its own engine, giving tests a list to compare with
 * what the driver reads.
 */
#include "tests/db/SampleDatabases.h"

#include "core/CodePage.h"

#include <stdexcept>
#include <variant>

#include "tests/tdsserver/SqlEngine.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace scribant::testing {

const SampleDatabase& Northwind()
{
    static const SampleDatabase database{"Northwind", {"catalogue.sql", "northwind.sql"}};
    return database;
}

const SampleDatabase& Pubs()
{
    static const SampleDatabase database{"pubs", {"catalogue.sql", "pubs.sql"}};
    return database;
}

const SampleDatabase& AdventureWorks()
{
    static const SampleDatabase database{"AdventureWorks", {"catalogue.sql", "adventureworks.tsql"}};
    return database;
}

const SampleDatabase& OddTables()
{
    static const SampleDatabase database{"Odd", {"catalogue.sql", "odd.tsql"}};
    return database;
}

const std::vector<SampleDatabase>& SampleDatabases()
{
    static const std::vector<SampleDatabase> databases{Northwind(), Pubs(), AdventureWorks(), OddTables()};
    return databases;
}

std::vector<std::string> FixtureTableNames(const SampleDatabase& database)
{
    std::vector<std::string> scripts;
    for (const auto& fixture : database.fixtures) scripts.push_back(tds::LoadFixture(fixture));
    tds::SqlEngine engine(scripts);
    // sa's tables first by their own names, then every other owner's, by
    // owner and name.
    tds::EngineOutcome outcome = engine.Execute(
        "select u.name, o.name from sysobjects o join sysusers u on u.uid = o.uid "
        "where o.type = 'U' and o.name <> 'dtproperties' order by u.name <> 'dbo', u.name, o.name",
        {});
    // Stops here with the engine's own message; the std::get below would throw
    // std::bad_variant_access without it.
    if (auto* error = std::get_if<tds::ServerMessage>(&outcome)) throw std::runtime_error(error->text);
    std::vector<std::string> names;
    for (const auto& row : std::get<tds::StatementResult>(outcome).rows) {
        const auto& owner = std::get<std::string>(row[0]);
        const auto& name = std::get<std::string>(row[1]);
        // Owner dbo gives the bare name, another owner a prefix: hr and Staff give "hr.Staff".
        // Tests compare these with TableNames, which hold code-page bytes.
        names.push_back(Utf8ToCodePage(owner == "dbo" ? name : owner + "." + name));
    }
    return names;
}

}  // namespace scribant::testing
