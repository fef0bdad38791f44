// scribant-peer-load: loads the sample databases, and the database scaletest
// of 1,000 tables, into the external server that SCRIBANT_PEER_HOST and its
// fellows name (PeerServer.h), each where it is missing, as the tests do
// before they use one; or, with --ddl, prints the T-SQL that would make each.
#include <iostream>
#include <string>
#include <vector>

#include "tests/db/SampleDatabases.h"
#include "tests/db/ScaleCatalogue.h"
#include "tests/peer/DdlScript.h"
#include "tests/peer/PeerLoader.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace {

using scribant::testing::SampleDatabase;

constexpr char kUsage[] =
    "usage: scribant-peer-load [--ddl | --link FILE]\n"
    "  Loads Northwind, pubs, AdventureWorks, Odd and scaletest (1,000 tables) into the server\n"
    "  SCRIBANT_PEER_HOST, SCRIBANT_PEER_PORT, SCRIBANT_PEER_USER and SCRIBANT_PEER_PASSWORD name,\n"
    "  each where missing. --link also writes FILE, a data link file naming scaletest, for timing\n"
    "  scribant-gen --all-tables by hand. --ddl prints their T-SQL instead.\n";

// A name and the fixture texts themselves, not their file names, in the order they are to be
// loaded.
struct Database {
    std::string name;
    std::vector<std::string> scripts;
};

// Builds the list afresh on each call. The samples come first and scaletest last, its tables
// generated as a second script after the text of catalogue.sql.
std::vector<Database> Databases()
{
    std::vector<Database> databases;
    for (const SampleDatabase& sample : scribant::testing::SampleDatabases()) {
        std::vector<std::string> scripts;
        for (const std::string& fixture : sample.fixtures) scripts.push_back(scribant::tds::LoadFixture(fixture));
        databases.push_back({sample.name, scripts});
    }
    databases.push_back({"scaletest",
                         {scribant::tds::LoadFixture("catalogue.sql"), scribant::testing::ScaleCatalogue(scribant::testing::kPeerScaleTables)}});
    return databases;
}

// Works from the fixtures alone and contacts no peer, so --ddl needs no SCRIBANT_PEER_HOST. The
// output also lacks the changes the loader makes for Babelfish.
void PrintDdl(const Database& database)
{
    std::cout << "-- " << database.name << "\n";
    for (const std::string& statement :
         scribant::testing::ScriptDdl(scribant::testing::ReadFixtureCatalogue(database.scripts)))
        std::cout << statement << ";\n";
}

// Returns the exit status: 2 when no peer is named, 0 once every database is ready. A database
// that fails throws, which leaves the ones before it loaded and the ones after it untried.
int Load(const std::string& linkPath)
{
    const auto& peer = scribant::testing::PeerServer();
    if (!peer) {
        std::cerr << "scribant-peer-load: SCRIBANT_PEER_HOST is not set\n" << kUsage;
        return 2;
    }
    for (const Database& database : Databases()) {
        const scribant::testing::Endpoint loaded =
            scribant::testing::LoadPeerDatabase(*peer, database.name, database.scripts);
        std::cout << database.name << ": ready\n";
        // Written only after scaletest has loaded, from the endpoint the loader returned, so the
        // link names that database and not the peer's empty default.
        if (!linkPath.empty() && database.name == "scaletest") scribant::testing::WriteEndpointLink(linkPath, loaded);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Compares the whole argument list, so --ddl followed by anything else falls through to
        // the usage text and status 2.
        if (args == std::vector<std::string>{"--ddl"}) {
            for (const Database& database : Databases()) PrintDdl(database);
            return 0;
        }
        if (args.empty()) return Load("");
        // An exception from either mode, a malformed port included, ends in the handler below with
        // status 1; status 2 is kept for wrong usage and a missing host.
        if (args.size() == 2 && args[0] == "--link") return Load(args[1]);
    } catch (const std::exception& error) {
        std::cerr << "scribant-peer-load: " << error.what() << "\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
