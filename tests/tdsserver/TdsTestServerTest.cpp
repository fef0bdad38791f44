// Proves the TDS test server with the real client stack: unixODBC and the
// FreeTDS ODBC driver, connecting over TCP to 127.0.0.1.
#include "OdbcTestClient.h"
#include "TdsTestServer.h"
#include "TextCodec.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace scribant::tds {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Points FreeTDS at an empty configuration file, so a freetds.conf of the
// user's does not change how the tests connect. An outside FREETDSCONF wins;
// TDSDUMP=/tmp/freetds.log still logs the traffic.
class FreeTdsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { setenv("FREETDSCONF", "/dev/null", 0); }
};
// Initialised before main, so the environment is registered by the time the tests run. GoogleTest
// owns the object and deletes it.
[[maybe_unused]] const auto* const kFreeTdsEnvironment = ::testing::AddGlobalTestEnvironment(new FreeTdsEnvironment);

// ---------------------------------------------------------------- fixtures

// Catalogue queries as a client of SQL Server 2000 sends them: the table list
// with the type and Info columns too, the other two with the ? markers ODBC
// code writes (FreeTDS sends them as @P1).
constexpr char kTableQuery[] =
    "select [name] as TabName,type as TabType, Info as ColumnNums from sysobjects  where type = 'U' and "
    "[Name]<> 'dtproperties' order by [Name] ";
constexpr char kColumnQuery[] =
    "select c.name as ColumnName, c.xtype, t.name as TypeName, c.prec, c.length from syscolumns c join sysobjects o "
    "on o.id = c.id join systypes t on t.xusertype = c.xtype where o.name = ? order by c.colorder";
constexpr char kKeyQuery[] =
    "select k.COLUMN_NAME from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc join INFORMATION_SCHEMA.KEY_COLUMN_USAGE k "
    "on k.CONSTRAINT_NAME = tc.CONSTRAINT_NAME and k.TABLE_NAME = tc.TABLE_NAME where tc.CONSTRAINT_TYPE = "
    "'PRIMARY KEY' and tc.TABLE_NAME = ? order by k.ORDINAL_POSITION";

// The catalogue script comes first because the user tables' script relies on it. The row delay has
// no effect until SlowRows is the fault, so a test can set it here and switch the fault on later.
ServerOptions Fixture(const std::string& userTables, Fault fault = Fault::None, int rowDelayMs = 0)
{
    ServerOptions options;
    options.fixtureSql = {LoadFixture("catalogue.sql"), LoadFixture(userTables)};
    options.fault = fault;
    options.rowDelayMs = rowDelayMs;
    return options;
}

// The steady clock is not moved by changes to the system time, so the limits the tests set on
// elapsed time hold.
double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// ---------------------------------------------------------------- product queries

// The queries the product sends, through FreeTDS at the oldest and newest
// protocol versions it speaks.
class ProductQueries : public ::testing::TestWithParam<const char*> {
protected:
    // Each test gets its own server and database, on a free port, so what one test leaves behind
    // cannot reach the next. The parameter is the TDS version to connect with.
    void SetUp() override
    {
        server_.Start();
        ASSERT_TRUE(odbc_.Connect(ConnectionString(server_.Port(), GetParam()))) << odbc_.ConnectError().message;
    }

    // Declared before the connection and so destroyed after it: the client disconnects while the
    // server is still running.
    TdsTestServer server_{Fixture("staff.sql")};
    OdbcConnection odbc_;
};

// The last column is the table's column count from Info, e.g. 3 for Staff with ID, Name and Pay.
// The Chinese name sorts after the Latin ones.
TEST_P(ProductQueries, TableListLeavesOutDtpropertiesAndSortsByName)
{
    QueryResult result = odbc_.Query(kTableQuery);
    ASSERT_TRUE(result.ok) << result.error.message;
    EXPECT_EQ(result.columns, (std::vector<std::string>{"TabName", "TabType", "ColumnNums"}));
    // type is char(2) on SQL Server, so it arrives padded.
    EXPECT_EQ(result.rows, Rows({{"NoKey", "U ", "2"},
                                 {"O'Brien", "U ", "2"},
                                 {"Staff", "U ", "3"},
                                 {"Typed", "U ", "27"},
                                 {"员工", "U ", "2"}}));
}

TEST_P(ProductQueries, ColumnQueryBindsTheTableNameAsAParameter)
{
    struct Case {
        const char* table;
        std::vector<Row> columns;
    };
    // prec counts digits, bits or characters and length counts bytes: an int has 10 digits in 4
    // bytes, a float 53 bits in 8, an nvarchar of 10 characters takes 20 bytes, a varchar of 20
    // takes 20. The lower-case "staff" must find Staff, as names compare without regard to case,
    // and an unknown table is an empty result, not an error.
    const Case cases[] = {
        {"Staff", Rows({{"ID", "56", "int", "10", "4"}, {"Name", "167", "varchar", "20", "20"}, {"Pay", "62", "float", "53", "8"}})},
        {"staff", Rows({{"ID", "56", "int", "10", "4"}, {"Name", "167", "varchar", "20", "20"}, {"Pay", "62", "float", "53", "8"}})},
        {"员工", Rows({{"编号", "56", "int", "10", "4"}, {"姓名", "231", "nvarchar", "10", "20"}})},
        {"O'Brien", Rows({{"Code", "175", "char", "4", "4"}, {"Note", "231", "nvarchar", "50", "100"}})},
        {"NoSuchTable", {}},
    };
    for (const Case& c : cases) {
        QueryResult result = odbc_.Query(kColumnQuery, {c.table});
        ASSERT_TRUE(result.ok) << c.table << ": " << result.error.message;
        // Checked for NoSuchTable as well: a result without rows still has to describe its five
        // columns.
        EXPECT_EQ(result.columns, (std::vector<std::string>{"ColumnName", "xtype", "TypeName", "prec", "length"}));
        EXPECT_EQ(result.rows, c.columns) << c.table;
    }
}

// The second query is the first with its 21-character join condition "t.xusertype = c.xtype"
// swapped for one on c.xusertype, so the two differ in nothing but how the type name is looked up.
TEST_P(ProductQueries, AliasTypesResolveByXtypeOrByXusertype)
{
    // Joining on xtype gives the base type; joining on xusertype gives the
    // declared one, so sysname and the alias Phone show under their own names.
    const std::string byUserType = std::string(kColumnQuery).replace(std::string(kColumnQuery).find("t.xusertype = c.xtype"),
                                                                      21, "t.xusertype = c.xusertype");
    QueryResult base = odbc_.Query(kColumnQuery, {"Typed"});
    QueryResult declared = odbc_.Query(byUserType, {"Typed"});
    ASSERT_TRUE(base.ok && declared.ok) << base.error.message << declared.error.message;
    // The same 27 that the table list gives for Typed. A join that matched a type twice, or not at
    // all, would change the count.
    ASSERT_EQ(base.rows.size(), 27u);
    ASSERT_EQ(declared.rows.size(), 27u);
    // Gives an empty row when the column is missing, so the comparison fails with a readable
    // message instead of reading past the end.
    auto find = [](const std::vector<Row>& rows, const char* name) {
        for (const Row& row : rows)
            if (row[0] == name) return row;
        return Row{};
    };
    // sysname holds 128 characters of two bytes each, hence 256. Its xtype stays 231 under both
    // joins; only the type name changes.
    EXPECT_EQ(find(base.rows, "c_sysname"), Rows({{"c_sysname", "231", "nvarchar", "128", "256"}})[0]);
    EXPECT_EQ(find(base.rows, "c_phone"), Rows({{"c_phone", "167", "varchar", "20", "20"}})[0]);
    EXPECT_EQ(find(declared.rows, "c_sysname"), Rows({{"c_sysname", "231", "sysname", "128", "256"}})[0]);
    EXPECT_EQ(find(declared.rows, "c_phone"), Rows({{"c_phone", "167", "Phone", "20", "20"}})[0]);
    // A column declared with a built-in type gets the same name from either join.
    EXPECT_EQ(find(declared.rows, "c_decimal"), Rows({{"c_decimal", "106", "decimal", "18", "9"}})[0]);
}

TEST_P(ProductQueries, PrimaryKeyQueryListsKeyColumnsInOrder)
{
    struct Case {
        const char* table;
        std::vector<Row> keys;
    };
    // dtproperties has a key of two columns, so it shows that they come in key order. NoKey and
    // Typed have no primary key and must give an empty result that still counts as success.
    const Case cases[] = {
        {"Staff", Rows({{"ID"}})},
        {"员工", Rows({{"编号"}})},
        {"O'Brien", Rows({{"Code"}})},
        {"dtproperties", Rows({{"id"}, {"property"}})},
        {"NoKey", {}},
        {"Typed", {}},
    };
    for (const Case& c : cases) {
        QueryResult result = odbc_.Query(kKeyQuery, {c.table});
        ASSERT_TRUE(result.ok) << c.table << ": " << result.error.message;
        EXPECT_EQ(result.rows, c.keys) << c.table;
    }
}

TEST_P(ProductQueries, PreparedStatementDescribesItselfAndRunsAgainWithNewValues)
{
    // SQLPrepare + SQLDescribeCol: FreeTDS sends sp_prepare and reads the
    // columns from its reply. The first SQLExecute prepares again with
    // sp_prepexec; later ones send sp_execute (by name) with the handle the
    // server returned and the new values; SQLFreeStmt sends sp_unprepare.
    OdbcConnection::PreparedResults results = odbc_.QueryPrepared(kColumnQuery, {{"dtproperties"}, {"员工"}, {"NoKey"}}, true);
    EXPECT_EQ(results.describedColumns, (std::vector<std::string>{"ColumnName", "xtype", "TypeName", "prec", "length"}));
    ASSERT_EQ(results.executions.size(), 3u);
    for (const QueryResult& result : results.executions) ASSERT_TRUE(result.ok) << result.error.message;
    // One handle serves three tables with different numbers of columns, 7, 2 and 2, so rows kept
    // from an earlier execution would show.
    EXPECT_EQ(results.executions[0].rows.size(), 7u);
    EXPECT_EQ(results.executions[1].rows, Rows({{"编号", "56", "int", "10", "4"}, {"姓名", "231", "nvarchar", "10", "20"}}));
    EXPECT_EQ(results.executions[2].rows, Rows({{"A", "167", "varchar", "5", "5"}, {"B", "56", "int", "10", "4"}}));

    // Without the describing step FreeTDS starts with sp_prepexec.
    OdbcConnection::PreparedResults direct = odbc_.QueryPrepared(kKeyQuery, {{"dtproperties"}, {"Staff"}}, false);
    ASSERT_EQ(direct.executions.size(), 2u);
    EXPECT_EQ(direct.executions[0].rows, Rows({{"id"}, {"property"}}));
    EXPECT_EQ(direct.executions[1].rows, Rows({{"ID"}}));
    // Three executions of the column query and two of the key query. The extra sp_prepare that
    // only describes the first statement is not counted.
    EXPECT_EQ(server_.ReceivedSql().size(), 5u) << "each execution is recorded with its statement text";
}

TEST_P(ProductQueries, NarrowParametersArriveInTheServerCodePage)
{
    // FreeTDS converts SQL_C_CHAR text to GB18030, the code page of the
    // server's Chinese_PRC collation, and sends it as VARCHAR.
    using Binding = OdbcConnection::Binding;
    // The 5 is the query time-out in seconds, given only to reach the binding argument after it.
    QueryResult chinese = odbc_.Query(kKeyQuery, {"员工"}, 5, Binding::Narrow);
    ASSERT_TRUE(chinese.ok) << chinese.error.message;
    EXPECT_EQ(chinese.rows, Rows({{"编号"}}));
    // The apostrophe travels as parameter data, so it needs no doubling as it would in a literal.
    QueryResult apostrophe = odbc_.Query(kKeyQuery, {"O'Brien"}, 5, Binding::Narrow);
    EXPECT_EQ(apostrophe.rows, Rows({{"Code"}}));
}

TEST_P(ProductQueries, DataRoundTripsWithNullsChineseAndFloats)
{
    QueryResult staff = odbc_.Query("select ID, Name, Pay from Staff order by ID");
    ASSERT_TRUE(staff.ok) << staff.error.message;
    // The third row is NULL in both a text and a float column, and must come back as null rather
    // than as an empty string or 0. Whole floats print without a fraction: 4100.
    EXPECT_EQ(staff.rows, Rows({{"1", "张三", "5200.5"}, {"2", "Smith", "4100"}, {"3", nullptr, nullptr}}));

    // N'' literals, a character outside the BMP, and top n.
    QueryResult literals = odbc_.Query("select top 1 N'It''s 员工 \xF0\x9F\x98\x80', ?, 3000000000 from Staff", {"参数"});
    ASSERT_TRUE(literals.ok) << literals.error.message;
    // The doubled quote comes back as one. The emoji takes four bytes in UTF-8 and a surrogate
    // pair in UTF-16, so both halves must survive. 3000000000 is above 2147483647, the largest
    // int, and must not wrap or be cut.
    EXPECT_EQ(literals.rows, Rows({{"It's 员工 \xF0\x9F\x98\x80", "参数", "3000000000"}}));
}

TEST_P(ProductQueries, LongTextCrossesSeveralPacketsBothWays)
{
    std::string longText;
    for (int i = 0; i < 3000; ++i) longText += i % 10 == 0 ? "x" : "汉";  // 6000 bytes as UTF-16
    QueryResult result = odbc_.Query("select N'" + longText + "' as Long");
    ASSERT_TRUE(result.ok) << result.error.message;
    ASSERT_EQ(result.rows.size(), 1u);
    // A NULL here would make the dereferences below undefined, so the test ends first.
    ASSERT_TRUE(result.rows[0][0]);
    // Sizes are in UTF-8 bytes: 300 times "x" and 2700 Chinese characters of three bytes make
    // 8400.
    EXPECT_EQ(result.rows[0][0]->size(), longText.size());
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not both long
    // strings.
    EXPECT_TRUE(result.rows[0][0] == longText) << "the long text came back altered";
}

TEST_P(ProductQueries, ServerErrorsKeepTheirNumbersAndTheConnectionGoesOn)
{
    struct Case {
        const char* sql;
        SQLINTEGER native;
        const char* sqlState;
        const char* text;
    };
    // The native number and the SQLSTATE are checked separately because the number comes from the
    // server, while ODBC code often looks only at the state. The texts are fragments, as the
    // driver puts its own prefix before the message.
    const Case cases[] = {
        {"select * from NoSuchTable", 208, "42S02", "Invalid object name 'NoSuchTable'."},
        {"select nosuch from Staff", 207, "42S22", "Invalid column name 'nosuch'."},
        {"select from where", 102, "42000", "Incorrect syntax near"},
        // A parameter named in the text but never declared: ODBC code must
        // write ? markers, which FreeTDS turns into declared @P1.. parameters.
        {"select name from sysobjects where name = @P1", 137, "42000", "Must declare the scalar variable \"@P1\"."},
    };
    for (const Case& c : cases) {
        // None of the four texts has a ? marker, so the bound value is not used and nothing
        // declares @P1 for the last of them.
        QueryResult result = odbc_.Query(c.sql, {"Staff"});
        ASSERT_FALSE(result.ok) << c.sql;
        EXPECT_EQ(result.error.native, c.native) << c.sql;
        EXPECT_EQ(result.error.sqlState, c.sqlState) << c.sql;
        EXPECT_NE(result.error.message.find(c.text), std::string::npos) << result.error.message;
        // Runs on the same connection. Bytes of the failed reply left unread, or a session ended
        // by the error, would show up here.
        QueryResult after = odbc_.Query("select count(*) from Staff");
        ASSERT_TRUE(after.ok) << "after " << c.sql << ": " << after.error.message;
        EXPECT_EQ(after.rows, Rows({{"3"}}));
    }
}

TEST_P(ProductQueries, SessionStatementsAreAcceptedAndServerFunctionsAnswer)
{
    // The order matters for the last two: COMMIT finds the transaction that the statement before
    // it opened.
    for (const char* sql : {"SET TEXTSIZE 2147483647", "SET NOCOUNT ON; SET ANSI_NULLS ON", "USE master",
                            "BEGIN TRANSACTION", "IF @@TRANCOUNT > 0 COMMIT"}) {
        QueryResult result = odbc_.Query(sql);
        EXPECT_TRUE(result.ok) << sql << ": " << result.error.message;
        // These statements must finish without producing rows, or a client would take them for
        // queries.
        EXPECT_TRUE(result.rows.empty()) << sql;
    }
    QueryResult functions = odbc_.Query("select @@version, @@spid, @@servername");
    ASSERT_TRUE(functions.ok) << functions.error.message;
    ASSERT_EQ(functions.rows.size(), 1u);
    // rfind with position 0 tests for a prefix: it returns 0 only when the version text starts
    // with these words.
    EXPECT_EQ(functions.rows[0][0]->rfind("Microsoft SQL Server  2000 - 8.00.2039", 0), 0u);
    EXPECT_GT(std::stoi(*functions.rows[0][1]), 0);
}

TEST_P(ProductQueries, ReceivedSqlListsBatchAndParameterisedTexts)
{
    ASSERT_TRUE(odbc_.Query(kTableQuery).ok);
    ASSERT_TRUE(odbc_.Query(kKeyQuery, {"Staff"}).ok);
    // FreeTDS rewrites the marker before sending, so the recorded text has @P1 where the query has
    // a question mark.
    std::string keyQueryAsSent = kKeyQuery;
    keyQueryAsSent.replace(keyQueryAsSent.find('?'), 1, "@P1");
    // The whole list is compared, so it also proves that connecting in SetUp recorded nothing and
    // that the batch text arrived unchanged, down to its trailing blank.
    EXPECT_EQ(server_.ReceivedSql(), (std::vector<std::string>{kTableQuery, keyQueryAsSent}));
}

// The name function drops the dot, turning "7.1" into Tds71, because GoogleTest takes only
// letters, digits and underscores in test names.
INSTANTIATE_TEST_SUITE_P(TdsVersions, ProductQueries, ::testing::Values("7.1", "7.4"),
                         [](const auto& info) { return "Tds" + std::string(info.param).replace(1, 1, ""); });

// ---------------------------------------------------------------- login

TEST(Login, EveryTds7VersionLogsIn)
{
    TdsTestServer server(Fixture("empty.sql"));
    server.Start();
    // One server takes the five logins in turn, so the version has to be settled for each
    // connection and not for the server as a whole.
    for (const char* version : {"7.0", "7.1", "7.2", "7.3", "7.4"}) {
        OdbcConnection odbc;
        ASSERT_TRUE(odbc.Connect(ConnectionString(server.Port(), version))) << version << ": " << odbc.ConnectError().message;
        QueryResult tables = odbc.Query(kTableQuery);
        ASSERT_TRUE(tables.ok) << version << ": " << tables.error.message;
        EXPECT_EQ(tables.columns.size(), 3u) << version;
        EXPECT_TRUE(tables.rows.empty()) << version << ": the empty fixture has only dtproperties";
    }
}

TEST(Login, WrongCredentialsAreRefusedWithError18456)
{
    ServerOptions options = Fixture("empty.sql");
    options.user = "scribant";
    options.password = "Pa;ss word!";
    TdsTestServer server(options);
    server.Start();
    struct Case {
        const char* user;
        const char* password;
        bool accepted;
    };
    // Each refused case differs from the accepted login in one thing: the case of a password
    // letter, a missing password, or another user.
    const Case cases[] = {
        {"scribant", "Pa;ss word!", true},
        {"SCRIBANT", "Pa;ss word!", true},  // login names ignore case, passwords do not
        {"scribant", "pa;ss word!", false},
        {"scribant", "", false},
        {"sa", "Pa;ss word!", false},
    };
    for (const Case& c : cases) {
        OdbcConnection odbc;
        // Braces let ; and blanks stand in a connection string value.
        std::string connection = ConnectionString(server.Port(), "7.1", c.user, std::string("{") + c.password + "}");
        EXPECT_EQ(odbc.Connect(connection), c.accepted) << c.user << "/" << c.password;
        // An accepted login leaves no error to examine.
        if (c.accepted) continue;
        // FreeTDS reports this server message as 42000 (Microsoft's driver says 28000).
        EXPECT_EQ(odbc.ConnectError().sqlState, "42000");
        EXPECT_EQ(odbc.ConnectError().native, 18456);
        // The message must name the user the client sent, not the one the server accepts.
        EXPECT_NE(odbc.ConnectError().message.find(std::string("Login failed for user '") + c.user + "'."),
                  std::string::npos)
            << odbc.ConnectError().message;
    }
}

// ---------------------------------------------------------------- faults

struct FaultCase {
    const char* name;
    Fault fault;
    bool failsAtLogin;     // set from the start; otherwise switched on after login
    const char* sqlState;  // empty: whatever FreeTDS reports for a dead connection (01000, HY000, ...)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// otherwise it would dump the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class Faults : public ::testing::TestWithParam<FaultCase> {};

// Each fault fails the client within a few seconds (login timeout 2 s, query
// timeout 1 s), never hangs it, and the server serves normally again once
// the fault is cleared.
TEST_P(Faults, FailTheClientQuicklyAndTheServerRecovers)
{
    const FaultCase& c = GetParam();
    // A fault meant for after the login starts as None, or the connection would fail before the
    // query is reached. The delay of 3000 ms is longer than the query time-out of 1 s, so under
    // SlowRows not even the first row arrives in time.
    TdsTestServer server(Fixture("staff.sql", c.failsAtLogin ? c.fault : Fault::None, 3000));
    server.Start();
    // Taken after Start, so the time spent loading the fixtures is not counted.
    auto start = Clock::now();
    OdbcConnection odbc;
    bool connected = odbc.Connect(ConnectionString(server.Port()), 2);
    if (c.failsAtLogin) {
        EXPECT_FALSE(connected);
        // With an empty state it is enough that the call failed.
        if (*c.sqlState) {
            EXPECT_EQ(odbc.ConnectError().sqlState, c.sqlState) << odbc.ConnectError().message;
        }
    } else {
        ASSERT_TRUE(connected) << odbc.ConnectError().message;
        // Switched on only once the login is through; the query below is the first request to meet
        // it.
        server.SetFault(c.fault);
        QueryResult result = odbc.Query(kTableQuery, {}, 1);
        EXPECT_FALSE(result.ok);
        if (*c.sqlState) {
            EXPECT_EQ(result.error.sqlState, c.sqlState) << result.error.message;
        }
    }
    // The longest planned wait is a login of up to 2 s plus a query of 1 s, which leaves 1.5 s for
    // a slow machine.
    EXPECT_LT(SecondsSince(start), 4.5);

    server.SetFault(Fault::None);
    // A new connection, because several of the faults leave the first one closed or unusable.
    OdbcConnection again;
    ASSERT_TRUE(again.Connect(ConnectionString(server.Port()))) << again.ConnectError().message;
    QueryResult result = again.Query(kTableQuery);
    ASSERT_TRUE(result.ok) << result.error.message;
    EXPECT_EQ(result.rows.size(), 5u);
}

// NeverAnswer appears twice because the client reports it differently: a login without an answer
// has no fixed state here, whereas a query on an open connection must end in the time-out state
// HYT00.
INSTANTIATE_TEST_SUITE_P(
    EachMode, Faults,
    ::testing::Values(FaultCase{"RefuseConnections", Fault::RefuseConnections, true, "08001"},
                      FaultCase{"CloseDuringLogin", Fault::CloseDuringLogin, true, "08001"},
                      FaultCase{"NeverAnswerLogin", Fault::NeverAnswer, true, ""},
                      FaultCase{"NeverAnswerQuery", Fault::NeverAnswer, false, "HYT00"},
                      FaultCase{"DropMidResult", Fault::DropMidResult, false, ""},
                      FaultCase{"RejectQueries", Fault::RejectQueries, false, "42000"},
                      FaultCase{"MalformedPacket", Fault::MalformedPacket, false, ""},
                      FaultCase{"SlowRows", Fault::SlowRows, false, "HYT00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaultSwitching, AppliesToTheNextRequestOfAnOpenConnection)
{
    TdsTestServer server(Fixture("staff.sql"));
    server.Start();
    OdbcConnection odbc;
    ASSERT_TRUE(odbc.Connect(ConnectionString(server.Port())));
    ASSERT_TRUE(odbc.Query(kTableQuery).ok);

    server.SetFault(Fault::RejectQueries);
    QueryResult rejected = odbc.Query(kKeyQuery, {"Staff"});
    EXPECT_FALSE(rejected.ok);
    // The number tells the acted-out rejection from a real error in the query, which would carry
    // another one.
    EXPECT_EQ(rejected.error.native, 50000);
    EXPECT_TRUE(odbc.Query("SET NOCOUNT ON").ok) << "SET statements still pass";

    server.SetFault(Fault::None);
    // Sent on the connection that was just refused, so a rejection must not end the session.
    QueryResult accepted = odbc.Query(kKeyQuery, {"Staff"});
    ASSERT_TRUE(accepted.ok) << accepted.error.message;
    EXPECT_EQ(accepted.rows, Rows({{"ID"}}));
}

TEST(FaultSwitching, CancelledSlowQueryLeavesTheConnectionUsable)
{
    // The query times out mid-result; FreeTDS sends ATTENTION, the server
    // stops sending rows and acknowledges, and the connection goes on.
    TdsTestServer server(Fixture("staff.sql", Fault::None, 1500));
    server.Start();
    OdbcConnection odbc;
    ASSERT_TRUE(odbc.Connect(ConnectionString(server.Port())));
    server.SetFault(Fault::SlowRows);
    auto start = Clock::now();
    QueryResult slow = odbc.Query("select ID from Staff", {}, 1);
    EXPECT_FALSE(slow.ok);
    EXPECT_EQ(slow.error.sqlState, "HYT00") << slow.error.message;
    // Sending the three rows would take 3 x 1.5 = 4.5 s. Staying under 2.5 s shows that the client
    // did not have to sit through them.
    EXPECT_LT(SecondsSince(start), 2.5);

    server.SetFault(Fault::None);
    QueryResult next = odbc.Query("select ID from Staff order by ID");
    ASSERT_TRUE(next.ok) << next.error.message;
    // Rows left over from the cancelled query would appear here, before or instead of these three.
    EXPECT_EQ(next.rows, Rows({{"1"}, {"2"}, {"3"}}));
}

TEST(FaultSwitching, SlowRowsStillDeliverEveryRowWithinTheTimeout)
{
    // Active from the start, which also shows that SlowRows lets a login through.
    TdsTestServer server(Fixture("staff.sql", Fault::SlowRows, 100));
    server.Start();
    OdbcConnection odbc;
    ASSERT_TRUE(odbc.Connect(ConnectionString(server.Port())));
    auto start = Clock::now();
    QueryResult result = odbc.Query("select ID from Staff order by ID", {}, 5);
    ASSERT_TRUE(result.ok) << result.error.message;
    EXPECT_EQ(result.rows, Rows({{"1"}, {"2"}, {"3"}}));
    // Three rows at 100 ms each take at least 0.3 s; a faster answer would mean that the delay was
    // skipped.
    EXPECT_GE(SecondsSince(start), 0.3);
}

// ---------------------------------------------------------------- server life

TEST(ServerLife, ServesConcurrentConnections)
{
    TdsTestServer server(Fixture("staff.sql"));
    server.Start();
    // Two connections open at once, used in turn.
    OdbcConnection first, second;
    // Different protocol versions, so a setting shared between the sessions by mistake would upset
    // one of them.
    ASSERT_TRUE(first.Connect(ConnectionString(server.Port(), "7.1")));
    ASSERT_TRUE(second.Connect(ConnectionString(server.Port(), "7.4")));
    EXPECT_EQ(first.Query(kKeyQuery, {"Staff"}).rows, Rows({{"ID"}}));
    EXPECT_EQ(second.Query(kKeyQuery, {"员工"}).rows, Rows({{"编号"}}));
    EXPECT_EQ(first.Query(kKeyQuery, {"O'Brien"}).rows, Rows({{"Code"}}));

    // Several clients at the same moment, each checking its own answers.
    const std::pair<const char*, const char*> tables[] = {{"Staff", "ID"}, {"员工", "编号"}, {"O'Brien", "Code"}, {"NoKey", nullptr}};
    // Counted up by four client threads at once, hence atomic.
    std::atomic<int> wrong{0};
    std::vector<std::thread> clients;
    for (auto [table, key] : tables) {
        // The server and the counter are taken by reference and outlive the threads, which are
        // joined below. The two pointers are copied, because the loop's own variables are gone
        // after each pass.
        clients.emplace_back([&server, &wrong, table = table, key = key] {
            OdbcConnection odbc;
            // Counts a failed connection once and ends this client, since its ten queries could
            // not run.
            if (!odbc.Connect(ConnectionString(server.Port()))) return void(++wrong);
            for (int i = 0; i < 10; ++i) {
                QueryResult result = odbc.Query(kKeyQuery, {table});
                // A null key stands for a table without a primary key, for which the right answer
                // is no rows.
                if (!result.ok || result.rows != (key ? Rows({{key}}) : std::vector<Row>{})) ++wrong;
            }
        });
    }
    // Joined before the count is read, so it is final.
    for (std::thread& client : clients) client.join();
    EXPECT_EQ(wrong, 0);
}

TEST(ServerLife, StopReturnsPromptlyWhileClientsWait)
{
    auto server = std::make_unique<TdsTestServer>(Fixture("staff.sql", Fault::NeverAnswer));
    server->Start();
    // Read before the client starts: its thread works with the number alone and does not touch the
    // server object, which is stopped and destroyed in this thread.
    int port = server->Port();
    std::atomic<bool> clientDone{false};
    std::thread client([port, &clientDone] {
        OdbcConnection odbc;
        // The result is ignored, as the login is bound to fail. What counts is that the call
        // returns long before its 30 s limit.
        odbc.Connect(ConnectionString(port), 30);
        clientDone = true;
    });
    std::this_thread::sleep_for(300ms);  // let the client get stuck in its login
    auto start = Clock::now();
    server->Stop();
    // The session is waiting on a client that sends nothing more, so Stop can be this quick only
    // if the stop pipe wakes it.
    EXPECT_LT(SecondsSince(start), 1.0);
    client.join();
    EXPECT_TRUE(clientDone);
    EXPECT_LT(SecondsSince(start), 5.0) << "the client sees the closed socket rather than its 30 s timeout";
    server.reset();  // a second Stop, from the destructor, is harmless
}

TEST(ServerLife, BadFixtureFailsStartWithSqliteMessage)
{
    ServerOptions options;
    // The catalogue script is sound and the second one lacks its closing parenthesis, so the
    // failure comes from the later script.
    options.fixtureSql = {LoadFixture("catalogue.sql"), "CREATE TABLE broken ("};
    TdsTestServer server(options);
    try {
        server.Start();
        // FAIL records the failure and returns; it does not throw, so the handler below sees only
        // what Start threw.
        FAIL() << "Start accepted a broken fixture";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("fixture script"), std::string::npos) << error.what();
    }
    // Fails while opening the file, without a server being involved.
    EXPECT_THROW(LoadFixture("no-such-fixture.sql"), std::runtime_error);
}

}  // namespace
}  // namespace scribant::tds
