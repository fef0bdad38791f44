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
        tds::ServerOptions options;
        options.fixtureSql = LoadFixtures(fixtures);
        options.fault = fault;
        Serve(std::move(options), "Staff");
    }
    // A server for `database` that accepts the login `user`; the link logs in
    // as that user and names the database as its Initial Catalog.
    void StartDatabase(const SampleDatabase& database, const std::string& user = "sa")
    {
        tds::ServerOptions options;
        options.fixtureSql = LoadFixtures(database.fixtures);
        options.user = user;
        Serve(std::move(options), database.name);
    }
    void WriteLink(int port, const std::string& password, const std::string& user = "sa",
                   const std::string& catalog = "Staff")
    {
        InitString init;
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
    // Short bounds so a silent server fails the test quickly.
    DatabaseLink link{DatabaseTimeouts{3, 3}};

private:
    static std::vector<std::string> LoadFixtures(const std::vector<std::string>& names)
    {
        std::vector<std::string> scripts;
        for (const auto& name : names) scripts.push_back(tds::LoadFixture(name));
        return scripts;
    }
    void Serve(tds::ServerOptions options, const std::string& catalog)
    {
        server = std::make_unique<tds::TdsTestServer>(options);
        server->Start();
        WriteLink(server->Port(), options.password, options.user, catalog);
    }
};

// Seconds a call took.
template <typename F>
double SecondsOf(F&& call)
{
    auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace scribant::testing
