#include "tests/db/SampleDatabases.h"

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

const std::vector<SampleDatabase>& SampleDatabases()
{
    static const std::vector<SampleDatabase> databases{Northwind(), Pubs()};
    return databases;
}

std::vector<std::string> FixtureTableNames(const SampleDatabase& database)
{
    std::vector<std::string> scripts;
    for (const auto& fixture : database.fixtures) scripts.push_back(tds::LoadFixture(fixture));
    tds::SqlEngine engine(scripts);
    tds::EngineOutcome outcome =
        engine.Execute("select name from sysobjects where type = 'U' and name <> 'dtproperties' order by name", {});
    if (auto* error = std::get_if<tds::ServerMessage>(&outcome)) throw std::runtime_error(error->text);
    std::vector<std::string> names;
    for (const auto& row : std::get<tds::StatementResult>(outcome).rows) names.push_back(std::get<std::string>(row[0]));
    return names;
}

}  // namespace scribant::testing
