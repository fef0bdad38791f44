// --all-tables against the TDS test server with a thousand tables: the whole
// run (connect, read the catalogue, generate and write every project) beside
// one client reading the columns and keys of every table, and beside reading
// them a table at a time. The run should take at most about twice the read.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "db/Catalogue.h"
#include "db/CatalogueSql.h"
#include "db/DatabaseLink.h"
#include "db/LinkFile.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace scribant {
namespace {

constexpr int kTables = 1000;

// A thousand tables in two schemas, each with an identity key, a unique
// index and columns of several kinds.
std::string Fixture()
{
    std::string ddl(tds::kTsqlFixtureMarker);
    ddl += "CREATE SCHEMA Sales;\n";
    char name[16];
    for (int i = 1; i <= kTables; ++i) {
        std::snprintf(name, sizeof name, "T%04d", i);
        const std::string table = std::string(i % 2 ? "dbo." : "Sales.") + name;
        ddl += "CREATE TABLE " + table +
               " (ID int IDENTITY(1,1) NOT NULL, Code char(10) NOT NULL, Name nvarchar(50) NULL, Price money NOT "
               "NULL, Note ntext NULL, Stamp datetime NOT NULL, Photo varbinary(max) NULL, CONSTRAINT PK_" +
               name + " PRIMARY KEY (ID));\nCREATE UNIQUE INDEX AK_" + name + " ON " + table + " (Code);\n";
    }
    return ddl;
}

double Seconds(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[1];
}

int Main()
{
    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"), Fixture()};
    tds::TdsTestServer server(options);
    server.Start();

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("scribant-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const FilePath link = FilePath::FromUtf8((dir / "DbLink.udl").string());
    InitString init;
    init.Set("Provider", "SQLOLEDB.1");
    init.Set("User ID", options.user);
    init.Set("Password", options.password);
    init.Set("Initial Catalog", "Bench");
    init.Set("Data Source", "127.0.0.1," + std::to_string(server.Port()));
    WriteLinkFile(link, init);

    DatabaseLink database;
    database.Open(link);
    OdbcConnection& connection = database.Connection();
    const double read = Seconds([&] {
        const TableList list = TableList::Load(connection);
        connection.Query(sql::TextForAll(sql::kSqlServer2000.columns));
        connection.Query(sql::TextForAll(sql::kSqlServer2000.keys));
    });
    const double perTable = Seconds([&] {
        for (const std::string& table : LoadTableList(connection)) ReadTableColumns(connection, table);
    });
    int run = 0;
    const double allTables = Seconds([&] {
        const std::filesystem::path out = dir / ("out" + std::to_string(++run));
        std::filesystem::create_directories(out);
        std::ostringstream stdOut, stdErr;
        if (cli::RunCli({"--link", link.Utf8(), "--all-tables", "--out", out.string()}, stdOut, stdErr) != 0)
            std::fprintf(stderr, "%s", stdErr.str().c_str());
    });
    std::filesystem::remove_all(dir);

    std::printf("%d tables, medians of 3 runs\n", kTables);
    std::printf("  one client reading every table's columns and keys  %8.3f s\n", read);
    std::printf("  the same, a table at a time                        %8.3f s\n", perTable);
    std::printf("  scribant-gen --all-tables, files written           %8.3f s  (%.2f x the read)\n", allTables,
                allTables / read);
    return 0;
}

}  // namespace
}  // namespace scribant

int main() { return scribant::Main(); }
