#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/CodePage.h"
#include "db/DatabaseLink.h"
#include "db/LinkFile.h"
#include "tests/core/SessionFixture.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace scribant::testing {

// A session with the real templates, a TDS test server on 127.0.0.1 serving
// the given fixtures, and a link file pointing at it.
class ServerTest : public SessionTest {
protected:
    void StartServer(std::vector<std::string> fixtures, tds::Fault fault = tds::Fault::None)
    {
        tds::ServerOptions options;
        for (const auto& name : fixtures) options.fixtureSql.push_back(tds::LoadFixture(name));
        options.fault = fault;
        server = std::make_unique<tds::TdsTestServer>(options);
        server->Start();
        WriteLink(server->Port(), "Secret#1");
    }
    void WriteLink(int port, const std::string& password)
    {
        InitString init;
        init.Set("Provider", "SQLOLEDB.1");
        init.Set("Persist Security Info", "True");
        init.Set("User ID", "sa");
        init.Set("Password", password);
        init.Set("Initial Catalog", "Staff");
        init.Set("Data Source", "127.0.0.1," + std::to_string(port));
        WriteLinkFile(LinkFilePath(state), init);
    }
    std::string LinkPath() const { return LinkFilePath(state); }

    std::unique_ptr<tds::TdsTestServer> server;
    // Short bounds so a silent server fails the test quickly.
    DatabaseLink link{DatabaseTimeouts{3, 3}};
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
