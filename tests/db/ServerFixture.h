#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/CodePage.h"
#include "db/DatabaseLink.h"
#include "db/LinkFile.h"
#include "tests/core/SessionFixture.h"
#include "tests/db/SampleDatabases.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace scribant::testing {

// A session with the real templates, a TDS test server on 127.0.0.1 serving
// the given fixtures, and a link file pointing at it.
class ServerTest : public SessionTest {
protected:
    void StartServer(std::vector<std::string> fixtures, tds::Fault fault = tds::Fault::None)
    {
        tds::ServerOptions options = Options(fixtures);
        options.fault = fault;
        Serve(std::move(options), "Staff");
    }
    // A server for `database` that accepts the login `user`; the link logs in
    // as that user and names the database as its Initial Catalog.
    void StartDatabase(const SampleDatabase& database, const std::string& user = "sa")
    {
        tds::ServerOptions options = Options(database.fixtures);
        options.user = user;
        Serve(std::move(options), database.name);
    }
    // Options for a server of these fixtures that speaks this test's catalogue.
    tds::ServerOptions Options(const std::vector<std::string>& fixtures) const
    {
        tds::ServerOptions options;
        options.fixtureSql = LoadFixtures(fixtures);
        options.catalogueMode = catalogueMode;
        return options;
    }
    void Serve(tds::ServerOptions options, const std::string& catalog)
    {
        server = std::make_unique<tds::TdsTestServer>(options);
        server->Start();
        WriteLink(server->Port(), options.password, options.user, catalog);
    }
    void WriteLink(int port, const std::string& password, const std::string& user = "sa",
                   const std::string& catalog = "Staff", const std::string& commandTimeout = "")
    {
        InitString init;
        if (!commandTimeout.empty()) init.Set("Command Timeout", commandTimeout);
        init.Set("Provider", "SQLOLEDB.1");
        init.Set("Persist Security Info", "True");
        init.Set("User ID", user);
        init.Set("Password", password);
        init.Set("Initial Catalog", catalog);
        init.Set("Data Source", "127.0.0.1," + std::to_string(port));
        WriteLinkFile(LinkFilePath(state), init);
    }
    std::string LinkPath() const { return LinkFilePath(state); }

    std::unique_ptr<tds::TdsTestServer> server;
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
