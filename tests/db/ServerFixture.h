#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "core/CodePage.h"
#include "db/DatabaseLink.h"
#include "db/LinkFile.h"
#include "tests/core/SessionFixture.h"
#include "tests/db/SampleDatabases.h"
#include "tests/peer/PeerLoader.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace scribant::testing {

// Ends the test as skipped when the tests run against a peer server
// (tests/peer/PeerServer.h): what follows needs the TDS test server itself,
// its faults or what it was sent.
#define SCRIBANT_TEST_SERVER_ONLY(what)                                                                               \
    if (::scribant::testing::PeerServer()) GTEST_SKIP() << "needs the TDS test server: " << what

// A session with the real templates, a server serving the given fixtures, and
// a link file pointing at it. The server is a TDS test server on 127.0.0.1,
// or, when the environment names a peer server (PeerServer.h), a database of
// the peer that holds the fixtures' tables, loaded from them where missing.
class ServerTest : public SessionTest {
protected:
    // A test server for the fixtures; against a peer, its database named
    // after the fixtures (staff.sql's "staff"). A fault needs the test server.
    void StartServer(std::vector<std::string> fixtures, tds::Fault fault = tds::Fault::None)
    {
        tds::ServerOptions options = Options(fixtures);
        options.fault = fault;
        Serve(std::move(options), "Staff", PeerDatabaseName(fixtures));
    }
    // A server for `database` that accepts the login `user`; the link logs in
    // as that user and names the database as its Initial Catalog. Against a
    // peer, its database of that name, as the peer's own login.
    void StartDatabase(const SampleDatabase& database, const std::string& user = "sa")
    {
        tds::ServerOptions options = Options(database.fixtures);
        options.user = user;
        Serve(std::move(options), database.name, database.name);
    }
    // Options for a server of these fixtures that speaks this test's catalogue.
    tds::ServerOptions Options(const std::vector<std::string>& fixtures) const
    {
        tds::ServerOptions options;
        options.fixtureSql = LoadFixtures(fixtures);
        options.catalogueMode = catalogueMode;
        return options;
    }
    // Serves the fixture texts of `options` as `catalog`, or the peer's
    // database `peerDatabase` loaded from them, and writes the link to it.
    void Serve(tds::ServerOptions options, const std::string& catalog, const std::string& peerDatabase)
    {
        if (const auto& peer = PeerServer()) {
            if (options.fault != tds::Fault::None || options.user != "sa" || options.rowDelayMs != 0)
                throw std::logic_error("faults and other logins need the TDS test server");
            endpoint = LoadPeerDatabase(*peer, peerDatabase, options.fixtureSql);
        } else {
            server = std::make_unique<tds::TdsTestServer>(options);
            server->Start();
            endpoint = {"127.0.0.1", server->Port(), options.user, options.password, catalog};
        }
        WriteLink(endpoint);
    }
    void WriteLink(const Endpoint& to) { WriteEndpointLink(LinkFilePath(state).Utf8(), to); }
    // The link to the server served, with another password.
    void WriteLinkWithPassword(const std::string& password)
    {
        Endpoint other = endpoint;
        other.password = password;
        WriteLink(other);
    }
    FilePath LinkPath() const { return LinkFilePath(state); }

    std::unique_ptr<tds::TdsTestServer> server;  // none against a peer
    Endpoint endpoint;                            // the server served and its login
    // The catalogue the server speaks: SQL Server 2000's, or the catalogue
    // views of later servers (with names in lower case there).
    tds::CatalogueMode catalogueMode = tds::CatalogueMode::SqlServer2000;
    // Short bounds so a silent server fails the test quickly.
    DatabaseLink link{DatabaseTimeouts{3, 3}};

private:
    static std::vector<std::string> LoadFixtures(const std::vector<std::string>& names)
    {
        std::vector<std::string> scripts;
        for (const auto& name : names) scripts.push_back(tds::LoadFixture(name));
        return scripts;
    }
    // The fixtures' names after catalogue.sql, without their extensions,
    // joined by "_": {"catalogue.sql", "keys.tsql"} is "keys".
    static std::string PeerDatabaseName(const std::vector<std::string>& fixtures)
    {
        std::string name;
        for (const auto& fixture : fixtures)
            if (fixture != "catalogue.sql")
                name += (name.empty() ? "" : "_") + fixture.substr(0, fixture.find('.'));
        return name;
    }
};

// A server test run once in each catalogue the test server speaks.
class EachCatalogue : public ServerTest, public ::testing::WithParamInterface<tds::CatalogueMode> {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        catalogueMode = GetParam();
    }
};

inline const auto kEachCatalogue =
    ::testing::Values(tds::CatalogueMode::SqlServer2000, tds::CatalogueMode::SystemViews);

inline std::string CatalogueName(const ::testing::TestParamInfo<tds::CatalogueMode>& info)
{
    return info.param == tds::CatalogueMode::SqlServer2000 ? "SqlServer2000" : "CatalogueViews";
}

// Seconds a call took.
template <typename F>
double SecondsOf(F&& call)
{
    auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace scribant::testing
