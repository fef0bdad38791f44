/*
 * Reads the columns and keys of tables over a live connection, then checks that code generated
 * from them equals what a hand-given column list yields and that it compiles. The fixture serves
 * catalogue.sql and staff.sql and connects link before a test body runs. Reads go through
 * ReadTableColumns, while generating wraps the link in LinkedColumns and hands it to
 * actGenCodeExecute. The later tests make an opened server reject or stall queries and look at the
 * error text that reaches the caller.
 */
#include "db/Catalogue.h"

#include "cli/CliOptions.h"
#include "cli/OfflineColumns.h"
#include "generate/Commands.h"
#include "core/Error.h"
#include "db/ConnectCommand.h"
#include "tests/db/ServerFixture.h"
#include "tests/fpc/FpcCheck.h"
#include "tests/support/TestText.h"
#include "tests/support/Thrown.h"

namespace scribant {
namespace {

using testing::Cp;

class Catalogue : public testing::ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        StartServer({"catalogue.sql", "staff.sql"});
        // A fatal failure here keeps gtest from running the test body, so no test goes on with a
        // link that is not connected.
        ASSERT_TRUE(actLinkDBExecute(state, link, LinkPath()).connected);
    }
    TableColumns Read(const std::string& table) { return ReadTableColumns(link.Connection(), table); }
    ProjectTexts Generate(const std::string& table, ColumnSource& source)
    {
        MainWindowInputs inputs;
        inputs.dataAccess.edtTabName = table;
        inputs.controls.seTAdoConNum = 1;  // con1 and qry1, which the methods use
        inputs.controls.seTAdoQryNum = 1;
        GeneratedProject generated;
        actGenCodeExecute(state, inputs, generated, &source);
        return generated.texts;
    }
};

// Folds a column into name:type, so that one comparison covers names, types and order. Nullability
// and the key are left out and need checks of their own.
std::vector<std::string> Names(const TableColumns& t)
{
    std::vector<std::string> names;
    for (const auto& c : t.columns) names.push_back(c.name + ":" + c.type);
    return names;
}

TEST_F(Catalogue, ReadsColumnsInOrderWithTheKey)
{
    struct Case { std::string table; std::vector<std::string> columns; std::vector<std::string> key; } cases[] = {
        {"Staff", {"ID:int", "Name:varchar", "Pay:float"}, {"ID"}},
        {"O'Brien", {"Code:char", "Note:nvarchar"}, {"Code"}},
        {Cp("员工"), {Cp("编号:int"), Cp("姓名:nvarchar")}, {Cp("编号")}},
        {"NoKey", {"A:varchar", "B:int"}, {}},  // no key that finds one row
        {"staff", {"ID:int", "Name:varchar", "Pay:float"}, {"ID"}},  // names compare as the server's collation does
    };
    for (const auto& c : cases) {
        TableColumns t = Read(c.table);
        EXPECT_EQ(Names(t), c.columns) << c.table;
        EXPECT_EQ(t.keyColumns, c.key) << c.table;
    }
    // An unknown table is no error at this level: the read gives an empty column list. Generating
    // for such a table does fail, as a later test shows.
    EXPECT_TRUE(Read("Gone").columns.empty());
}

TEST_F(Catalogue, EveryColumnOnceWithItsBaseTypeName)
{
    TableColumns typed = Read("Typed");
    std::vector<std::string> types;
    for (const auto& c : typed.columns) types.push_back(c.name + ":" + c.type);
    // The count catches a column returned twice, say once under its declared type and once under
    // its base type; the searches below would still pass then.
    EXPECT_EQ(typed.columns.size(), 27u);
    for (const char* expected : {"c_nvarchar:nvarchar", "c_sysname:nvarchar", "c_phone:varchar", "c_int:int"})
        EXPECT_NE(std::find(types.begin(), types.end(), expected), types.end()) << expected;
}

TEST_F(Catalogue, StaffFromTheServerGeneratesWhatTheOfflineListDoes)
{
    LinkedColumns fromServer(link);
    // Staff's Name and Pay allow NULL, as the list says.
    cli::OfflineColumns offline(cli::ParseColumnsOption("ID:int,Name:varchar:null,Pay:float:null", "--columns"),
                                std::string("ID"));
    ProjectTexts served = Generate("Staff", fromServer);
    ProjectTexts given = Generate("Staff", offline);
    EXPECT_EQ(served.unit, given.unit);
    EXPECT_EQ(served.form, given.form);
    // Two equal texts could both be wrong, so one line is pinned as well: it shows the key ID in
    // the where clause.
    EXPECT_NE(served.unit.find("  voSql_ShowStaff = 'select top 1 * from Staff where ID = %s; '; \r\n"),
              std::string::npos);
}

TEST_F(Catalogue, ChineseNamesRoundTripIntoTheCodeAndItCompiles)
{
    LinkedColumns fromServer(link);
    ProjectTexts tabs = Generate(Cp("员工"), fromServer);
    EXPECT_NE(tabs.unit.find(Cp("    procedure ShowYuanGong(const SID: string); { 员工 }")), std::string::npos);
    // The statement keeps the Chinese name, in brackets, while identifiers are spelled in Latin
    // letters: 员工 gives ShowYuanGong and 姓名 gives edtXingMing.
    EXPECT_NE(tabs.unit.find(Cp("select top 1 * from [员工] where")), std::string::npos);
    EXPECT_NE(tabs.unit.find(Cp("edtXingMing.Text :=  FieldByName('姓名').AsString; // nvarchar")),
              std::string::npos);
    auto result = testing::CheckDelphiProject({"Project1", "Unit1", tabs.program, tabs.unit, tabs.form});
    EXPECT_TRUE(result.ok) << result.log;

    tabs = Generate("Staff", fromServer);
    result = testing::CheckDelphiProject({"Project1", "Unit1", tabs.program, tabs.unit, tabs.form});
    EXPECT_TRUE(result.ok) << result.log;
}

TEST_F(Catalogue, MissingTableStopsTheGenerateNamingIt)
{
    LinkedColumns fromServer(link);
    try {
        Generate("Gone", fromServer);
        FAIL() << "no error";
    } catch (const ScribantError& e) {
        EXPECT_NE(std::string(e.what()).find("Gone"), std::string::npos) << e.what();
    }
}

TEST_F(Catalogue, ColumnQueryErrorStopsTheGenerate)
{
    SCRIBANT_TEST_SERVER_ONLY("its faults");
    LinkedColumns fromServer(link);
    // Set only now, after SetUp has connected, so that the failure falls on a query of the
    // generate, the one for the server's version, and not on the login.
    server->SetFault(tds::Fault::RejectQueries);
    GeneratedProject generated;
    MainWindowInputs inputs;
    inputs.dataAccess.edtTabName = "Staff";
    EXPECT_EQ(testing::ThrownMessage<ScribantError>([&] { actGenCodeExecute(state, inputs, generated, &fromServer); }),
              "Cannot read the server's version: Query rejected by the test server. (SQLSTATE 42000)");
    EXPECT_EQ(generated.texts.unit, "");
}

// The server's message comes whole, brackets in a name included.
TEST_F(Catalogue, ServerMessagesKeepTheirBrackets)
{
    // Double quotes delimit the name, so the bracket inside is an ordinary character. The text
    // comes without the "Cannot read ..." lead that catalogue reads have.
    EXPECT_EQ(testing::ThrownMessage<ScribantError>([&] { link.Connection().Query("select * from \"a]b\""); }),
              "Invalid object name 'a]b'.");
}

TEST_F(Catalogue, TableNameTravelsAsAParameterNotAsSqlText)
{
    Read("x'; drop table Staff; --");
    // Staff must still have its three columns after the read above. This needs no record of the
    // SQL sent, so it comes before the part kept to the test server.
    EXPECT_EQ(Names(Read("Staff")).size(), 3u);
    SCRIBANT_TEST_SERVER_ONLY("what it was sent");
    for (const auto& sql : server->ReceivedSql()) EXPECT_EQ(sql.find("drop table"), std::string::npos) << sql;
}

// A read that times out on a link its server then drops: the error names the
// read and the table, and the next read opens a new connection and succeeds.
TEST_F(Catalogue, AReadThatTimesOutLeavesALinkThatReconnects)
{
    SCRIBANT_TEST_SERVER_ONLY("a stalled query");
    tds::ServerOptions options = Options({"catalogue.sql", "staff.sql"});
    options.stallSqlContaining = "syscolumns";
    options.stalledAttention = tds::StalledAttention::Ignore;
    Serve(std::move(options), "Staff", "");
    DatabaseLink bounded{DatabaseTimeouts{1, 3}};
    // Opening gets through because only statements containing syscolumns stall; the column read
    // below is what runs into the time limit.
    bounded.Open(LinkPath());
    LinkedColumns fromServer(bounded);
    const std::string message = testing::ThrownMessage<ScribantError>([&] { fromServer.ReadColumns("Staff"); });
    EXPECT_TRUE(message.starts_with("Cannot read the columns of table Staff from the SQL Server 2000 system tables: "))
        << message;
    EXPECT_NE(message.find("(SQLSTATE HYT00)"), std::string::npos) << message;
    // The same source and link serve again with no call to Open in between, so the link itself has
    // to reconnect.
    EXPECT_EQ(Names(fromServer.ReadColumns("Staff")).size(), 3u);
}

}  // namespace
}  // namespace scribant
