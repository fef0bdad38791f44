/*
 * Brings a database on an external SQL Server to the state the fixtures describe, with their
 * tables present and empty. The fixtures are first read into a catalogue, which then decides what
 * is compared, created and emptied. One connection to master creates the database if need be; a
 * second, to the database itself, does the rest. A failed connection or statement becomes an
 * exception that ends the load, and the DDL is rolled back as a whole. Loading again is cheap:
 * tables already there are only emptied.
 */
#include "tests/peer/PeerLoader.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/Text.h"
#include "tests/peer/Babelfish.h"
#include "tests/peer/DdlScript.h"
#include "tests/peer/FixtureCatalogue.h"
#include "tests/tdsserver/OdbcTestClient.h"

namespace scribant::testing {

namespace {

// Seconds a statement may take: CREATE DATABASE and a wide CREATE TABLE are
// slow on some servers.
constexpr SQLULEN kStatementSeconds = 300;

// Gives back an open connection that the caller owns, or throws; it never returns one that failed
// to connect.
std::unique_ptr<tds::OdbcConnection> Connect(const Endpoint& endpoint)
{
    auto connection = std::make_unique<tds::OdbcConnection>();
    if (!connection->Connect(OdbcConnectionString(endpoint), 15))
        throw std::runtime_error("cannot connect to the peer " + endpoint.host + "," + std::to_string(endpoint.port) +
                                 " database " + endpoint.database + ": " + connection->ConnectError().message);
    return connection;
}

// Turns a refused statement into an exception, so callers can use the result without checking it.
// The message quotes the SQL but not the parameters.
tds::QueryResult Run(tds::OdbcConnection& connection, const std::string& sql, const std::vector<std::string>& params = {})
{
    tds::QueryResult result = connection.Query(sql, params, kStatementSeconds);
    if (!result.ok) throw std::runtime_error("the peer refused\n" + sql + "\nwith: " + result.error.message);
    return result;
}

// Connects to master because the target may not exist yet. That connection closes on return,
// before the caller opens its own to the database.
void CreateDatabaseIfMissing(const Endpoint& peer, const std::string& database)
{
    Endpoint master = peer;
    master.database = "master";
    auto connection = Connect(master);
    const tds::QueryResult found = Run(*connection, "select db_id(?)", {database});
    // db_id gives one row either way, with NULL for an unknown name, so the value decides and not
    // the row's presence.
    if (!found.rows.empty() && found.rows[0][0]) return;
    // An identifier cannot be sent as a parameter, hence the brackets. SQL Server refuses CREATE
    // DATABASE inside a transaction, so this stays out of RunDdl.
    Run(*connection, "CREATE DATABASE " + Bracketed(database));
}

// The fixture's tables the database lacks, as schema.name; names compare
// without regard to case, as under SQL Server's default collation. The names
// are read as nvarchar: Babelfish's sysname is varchar, sent in the
// collation's code page, which turns Chinese names into question marks.
std::vector<std::string> MissingTables(tds::OdbcConnection& connection, const FixtureCatalogue& catalogue)
{
    const std::vector<tds::Row> present = Run(connection,
                                              "select cast(s.name as nvarchar(128)), cast(t.name as nvarchar(128)) "
                                              "from sys.tables t join sys.schemas s on s.schema_id = t.schema_id")
                                              .rows;
    std::vector<std::string> missing;
    for (const FixtureTable& table : catalogue.tables) {
        // Scans the whole list for each fixture table; for scaletest that is up to about a million
        // comparisons once it is loaded.
        const bool found = std::any_of(present.begin(), present.end(), [&](const tds::Row& row) {
            return EqualsIgnoringAsciiCase(row[0].value_or(""), table.schema) &&
                   EqualsIgnoringAsciiCase(row[1].value_or(""), table.name);
        });
        if (!found) missing.push_back(table.schema + "." + table.name);
    }
    return missing;
}

// The DDL of the catalogue as the peer takes it: on Babelfish, with the
// makeshifts Babelfish.h lists.
std::vector<std::string> DdlFor(tds::OdbcConnection& connection, const FixtureCatalogue& catalogue)
{
    const tds::QueryResult babelfish = Run(connection, kIsBabelfish);
    // No row, NULL or any value but 1 means an ordinary server, which gets the catalogue
    // unaltered.
    if (babelfish.rows.empty() || babelfish.rows[0][0].value_or("") != "1") return ScriptDdl(catalogue);
    // Must run on the connection that will run the DDL, and does so before RunDdl opens its
    // transaction, since DdlFor is evaluated as RunDdl's argument.
    Run(connection, kAcceptRowversion);
    return ScriptDdl(ForBabelfish(catalogue));
}

// Every statement or none: a refusal halfway leaves the database as it was.
void RunDdl(tds::OdbcConnection& connection, const std::vector<std::string>& statements)
{
    Run(connection, "BEGIN TRANSACTION");
    try {
        for (const std::string& statement : statements) Run(connection, statement);
    } catch (...) {
        // Calls Query and not Run, so that a failing rollback cannot replace the error being
        // rethrown. The @@TRANCOUNT test covers errors after which the server has already rolled
        // back.
        connection.Query("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
        throw;
    }
    Run(connection, "COMMIT TRANSACTION");
}

// Tells three cases apart by the number missing. Of 10 tables, 0 missing means nothing to do, 10
// missing runs the DDL, and 3 missing throws, because the DDL creates every table and would
// collide with the 7 present.
void LoadTables(tds::OdbcConnection& connection, const FixtureCatalogue& catalogue, const std::string& database)
{
    const std::vector<std::string> missing = MissingTables(connection, catalogue);
    if (missing.empty()) return;
    if (missing.size() < catalogue.tables.size()) {
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        throw std::runtime_error("the peer's database " + database + " holds some of the fixture's tables but not " +
                                 names + ": drop it to have it loaded afresh");
    }
    try {
        RunDdl(connection, DdlFor(connection, catalogue));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("loading " + database + " into the peer: " + error.what());
    }
}

// The catalogue records no foreign keys, so tables made from it can be emptied in any order.
// DELETE leaves identity counters where they stood: the next insert continues from the last value,
// not from the seed.
void EmptyTables(tds::OdbcConnection& connection, const FixtureCatalogue& catalogue)
{
    for (const FixtureTable& table : catalogue.tables)
        Run(connection, "DELETE FROM " + Bracketed(table.schema) + "." + Bracketed(table.name));
}

}  // namespace

// Reads the fixtures first, so a broken one throws before anything is created on the peer.
// Emptying runs even after a fresh load, where it finds no rows.
Endpoint LoadPeerDatabase(const Endpoint& peer, const std::string& database, const std::vector<std::string>& fixtureScripts)
{
    const FixtureCatalogue catalogue = ReadFixtureCatalogue(fixtureScripts);
    CreateDatabaseIfMissing(peer, database);
    Endpoint endpoint = peer;
    endpoint.database = database;
    auto connection = Connect(endpoint);
    LoadTables(*connection, catalogue, database);
    EmptyTables(*connection, catalogue);
    return endpoint;
}

}  // namespace scribant::testing
