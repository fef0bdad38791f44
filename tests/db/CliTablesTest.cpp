// scribant-gen over several tables of the TDS test server: one project per
// table in its own directory, a failing table reported while the others go on.
#include <filesystem>
#include <sstream>

#include <git2/version.h>

#include "cli/Cli.h"
#include "tests/db/ServerFixture.h"
#include "tests/fpc/FpcCheck.h"
#include "tests/support/Shell.h"

namespace scribant {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;

// awkward.sql's table Hollow is listed but has no column, which no CREATE
// TABLE can make on another server.
constexpr const char* kHollow = "a table listed without columns (awkward.sql's Hollow)";

struct CliRun {
    int status;
    std::string out, err;
};

class CliTables : public testing::EachCatalogue {
protected:
    void SetUp() override
    {
        EachCatalogue::SetUp();
        testing::MakeDir(out);
    }
    CliRun Gen(std::vector<std::string> args, bool progress = false)
    {
        args.insert(args.begin(), {"--data-dir", dir.path() + "data", "--out", out});
        std::ostringstream stdOut, stdErr;
        int status = cli::RunCli(args, stdOut, stdErr, progress, MessageLanguage::English);
        return {status, stdOut.str(), stdErr.str()};
    }
    static std::vector<std::string> Entries(const std::string& path)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    testing::DelphiProject Project(const std::string& subdir) const
    {
        const std::string path = out + subdir + "/";
        return {"Project1", "Unit1", ReadFile(path + "Project1.dpr"), ReadFile(path + "Unit1.pas"),
                ReadFile(path + "Unit1.dfm")};
    }
    std::string out = dir.path() + "out/";
};

TEST_P(CliTables, EachTableInItsOwnDirectoryAndAFailingOneDoesNotStopTheOthers)
{
    SCRIBANT_TEST_SERVER_ONLY(kHollow);
    StartServer({"catalogue.sql", "staff.sql", "awkward.sql"});
    CliRun run = Gen({"--table", "Staff", "--table", "Hollow", "--table", "Sales/2024", "--table", "Sales_2024",
                      "--table", ".Hidden", "--table", "员工"},
                     true);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("scribant-gen: Hollow: Table Hollow has no columns.\n"), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("scribant-gen: 6 tables: 5 saved, 1 failed (Hollow)\n")) << run.err;
    size_t at = 0;
    for (const char* step : {"[1/6] Staff", "[2/6] Hollow", "[3/6] Sales/2024", "[6/6] 员工"}) {
        at = run.err.find(step, at);
        EXPECT_NE(at, std::string::npos) << step;
    }
    EXPECT_EQ(Entries(out), (std::vector<std::string>{"Sales_2024", "Sales_2024-2", "Staff", "_Hidden", "员工"}));
    EXPECT_NE(Project("Staff").pas.find("procedure ShowStaff("), std::string::npos);
    EXPECT_NE(run.out.find(out + "员工/Project1.dpr\r\n"), std::string::npos) << run.out;
    EXPECT_EQ(Entries(out + "Sales_2024"), (std::vector<std::string>{".scribant", "Project1.dpr", "Unit1.dfm", "Unit1.pas"}));
}

// What a run over staff.sql's tables says of its two tables without a key.
std::string KeylessNotes()
{
    std::string notes;
    for (const char* table : {"NoKey", "Typed"})
        notes += "scribant-gen: note: Table " + std::string(table) +
                 " has neither a primary key nor a unique key of NOT NULL columns: it gets show and insert "
                 "methods, no update or delete\n";
    return notes;
}

TEST_P(CliTables, AllTablesScaffoldsEveryTableAndEachProjectCompiles)
{
    StartServer({"catalogue.sql", "staff.sql"});
    CliRun run = Gen({"--all-tables", "--connections", "1", "--queries", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    // No progress off a terminal; a note for each table without a key.
    EXPECT_EQ(run.err, KeylessNotes() + "scribant-gen: 5 tables: 5 saved, 0 failed\n");
    ASSERT_EQ(Entries(out), (std::vector<std::string>{"NoKey", "O'Brien", "Staff", "Typed", "员工"}));
    for (const auto& table : Entries(out)) {
        auto result = testing::CheckDelphiProject(Project(table));
        EXPECT_TRUE(result.ok) << table << "\n" << result.log;
    }
}

// The catalogue is read in the same few queries whatever the number of
// tables: five on Staff's database as on Northwind's thirteen tables.
TEST_P(CliTables, AllTablesReadTheCatalogueInAFixedNumberOfQueries)
{
    SCRIBANT_TEST_SERVER_ONLY("the count of what it was sent");
    std::vector<size_t> counts;
    for (const auto& database : {testing::SampleDatabase{"Staff", {"catalogue.sql", "staff.sql"}}, testing::Northwind()}) {
        StartDatabase(database);
        const std::string into = out + database.name;
        testing::MakeDir(into);
        CliRun run = Gen({"--all-tables", "--out", into});
        ASSERT_EQ(run.status, 0) << run.err;
        counts.push_back(server->ReceivedSql().size());
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_LE(counts[1], 16u);  // the connect's list and the catalogue read, with the driver's own statements
}

// The read of every table's keys stalls past its time limit: the run stops
// with one message naming the read, writes nothing, and fails no table one
// by one.
TEST_P(CliTables, AStalledCatalogueReadStopsTheRunWithOneMessage)
{
    SCRIBANT_TEST_SERVER_ONLY("a stalled query");
    tds::ServerOptions options = Options({"catalogue.sql", "staff.sql"});
    options.stallSqlContaining = GetParam() == tds::CatalogueMode::SqlServer2000 ? "sysindexkeys" : "sys.index_columns";
    options.stallRequests = 2;  // the catalogue read, and a retry should one come
    Serve(std::move(options), "Staff", "");
    endpoint.commandTimeoutSeconds = 1;
    WriteLink(endpoint);
    CliRun run;
    const double seconds = testing::SecondsOf([&] { run = Gen({"--all-tables"}); });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("scribant-gen: Cannot read the keys of every table from the ")) << run.err;
    EXPECT_NE(run.err.find("(SQLSTATE HYT00)"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(Entries(out).empty());
    EXPECT_LT(seconds, 30.0);  // ten times the link's Command Timeout of 1 s, and no more
}

// Every project of the run is checked before anything is written: one edited
// file keeps the whole run from writing, and --diff names what would change.
TEST_P(CliTables, EditedFileInOneProjectStopsTheWholeRunUntilForced)
{
    StartServer({"catalogue.sql", "staff.sql"});
    ASSERT_EQ(Gen({"--all-tables"}).status, 0);
    testing::WriteFile(out + "Staff/Unit1.pas", "edited");
    fs::remove(out + "NoKey/Unit1.dfm");

    CliRun diff = Gen({"--all-tables", "--diff"});
    EXPECT_EQ(diff.status, 1);
    EXPECT_NE(diff.out.find("--- " + out + "Staff/Unit1.pas\n+++ " + out + "Staff/Unit1.pas\n"), std::string::npos);
    EXPECT_NE(diff.out.find("--- /dev/null\n+++ " + out + "NoKey/Unit1.dfm\n"), std::string::npos);
    EXPECT_EQ(diff.err, KeylessNotes() + "scribant-gen: 5 tables: 2 would change, 3 unchanged, 0 failed\n");

    CliRun refused = Gen({"--all-tables"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("nothing was written"), std::string::npos);
    EXPECT_NE(refused.err.find("  " + out + "Staff/Unit1.pas\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(out + "NoKey/Unit1.dfm"));

    ASSERT_EQ(Gen({"--all-tables", "--force"}).status, 0);
    EXPECT_EQ(ReadFile(out + "Staff/Unit1.~pas"), "edited");
    EXPECT_TRUE(fs::exists(out + "NoKey/Unit1.dfm"));
    EXPECT_EQ(Gen({"--all-tables", "--diff"}).status, 0);
}

// A table whose merge cannot be made fails at planning, before anything of it
// is written, and the other tables are still saved: here the library that
// merges lines is a file that does not load, and only Staff, whose program
// file the user edited, needs it.
TEST_P(CliTables, ATableWhoseMergeFailsIsReportedAndTheOthersAreSaved)
{
    StartServer({"catalogue.sql", "staff.sql"});
    ASSERT_EQ(Gen({"--table", "Staff", "--table", "NoKey"}).status, 0);
    const std::string program = ReadFile(out + "Staff/Project1.dpr") + "{ mine }\r\n";
    testing::WriteFile(out + "Staff/Project1.dpr", program);
    const std::string broken = dir.path() + "broken/";
    testing::MakeDir(broken);
    testing::WriteFile(broken + "libgit2.so." LIBGIT2_SOVERSION, "");

    const testing::ShellRun run = testing::RunShell(
        "LC_ALL=en_US.UTF-8 LD_LIBRARY_PATH='" + broken + "' '" SCRIBANT_GEN_PROGRAM "' --data-dir '" + dir.path() + "data' --out '" +
        out + "' --table Staff --table NoKey --labels 1 --label-caption Added --merge 2>&1");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("scribant-gen: Staff: Cannot load libgit2.so." LIBGIT2_SOVERSION), std::string::npos)
        << run.out;
    EXPECT_TRUE(run.out.ends_with("scribant-gen: 2 tables: 1 saved, 1 failed (Staff)\n")) << run.out;
    EXPECT_NE(ReadFile(out + "NoKey/Unit1.dfm").find("'Added1'"), std::string::npos);
    EXPECT_EQ(ReadFile(out + "Staff/Project1.dpr"), program);
    EXPECT_EQ(ReadFile(out + "Staff/Unit1.dfm").find("'Added1'"), std::string::npos);
    EXPECT_FALSE(fs::exists(out + "Staff/Project1.~dpr"));
}

TEST_P(CliTables, DiffWithAFailingTableIsTrouble)
{
    SCRIBANT_TEST_SERVER_ONLY(kHollow);
    StartServer({"catalogue.sql", "awkward.sql"});
    CliRun run = Gen({"--all-tables", "--diff"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("scribant-gen: Hollow: Table Hollow has no columns.\n"), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("4 tables: 3 would change, 0 unchanged, 1 failed (Hollow)\n")) << run.err;
    EXPECT_TRUE(Entries(out).empty());
}

TEST_P(CliTables, DatabaseWithoutTablesIsAnEmptyRun)
{
    StartServer({"catalogue.sql", "empty.sql"});
    CliRun run = Gen({"--all-tables"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "scribant-gen: 0 tables: 0 saved, 0 failed\n");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CliTables, testing::kEachCatalogue, testing::CatalogueName);

}  // namespace
}  // namespace scribant
