// Tests of the SQLite side: that the fixture scripts describe one consistent
// SQL Server 2000 catalogue, and that query outcomes get the wire types and
// SQL Server error numbers clients expect.
#include "SqlEngine.h"
#include "TdsTestServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scribant::tds {
namespace {

// An engine error is recorded as a test failure and an empty result is returned, so the caller's
// loop goes on to its next case. Callers that index into the rows or columns must check the size
// first.
StatementResult RunQuery(SqlEngine& engine, const std::string& sql)
{
    EngineOutcome outcome = engine.Execute(sql, {});
    if (auto* error = std::get_if<ServerMessage>(&outcome)) {
        ADD_FAILURE() << sql << ": " << error->text;
        return {};
    }
    return std::get<StatementResult>(outcome);
}

// The parameter is a fixture script's file name. Both instantiations in this file run the same
// catalogue test, each script in a fresh engine.
class Fixtures : public ::testing::TestWithParam<const char*> {};

// The awkward table names of the several-table command-line tests.
INSTANTIATE_TEST_SUITE_P(AwkwardNames, Fixtures, ::testing::Values("awkward.sql"));

// Each query lists what breaks one rule of the catalogue; all must be empty.
TEST_P(Fixtures, DescribeOneConsistentCatalogue)
{
    // catalogue.sql must come first, since it prepares the tables that the fixture script fills.
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture(GetParam())});
    // An offenders query must select a text value first, because the failure message reads the
    // first field of the first row as a string.
    struct Rule {
        const char* what;
        const char* offenders;
    };
    // Objects are matched through object_id with their owner, as SQL Server
    // would, since two owners may each have an object of one name.
    const Rule rules[] = {
        {"info is the number of columns",
         "select o.name from sysobjects o where o.type = 'U' "
         "and o.info <> (select count(*) from syscolumns c where c.id = o.id)"},
        {"colid and colorder run 1..n",
         "select o.name from sysobjects o join syscolumns c on c.id = o.id group by o.id "
         "having max(c.colid) <> count(*) or max(c.colorder) <> count(*) or min(c.colid) <> 1"},
        {"every column's type exists and shares its base type",
         "select c.name from syscolumns c left join systypes t on t.xusertype = c.xusertype "
         "where t.xtype is null or t.xtype <> c.xtype"},
        {"alias types are numbered from 257 on (the CLR types share the base type 240)",
         "select name from systypes where xusertype <> xtype and xusertype < 256 and xtype <> 240"},
        {"every object's owner is a user",
         "select o.name from sysobjects o where o.uid not in (select uid from sysusers)"},
        {"every constraint belongs to a user table of its owner",
         "select k.name from sysobjects k where k.type in ('K', 'F', 'C') and not exists ("
         "select 1 from sysobjects t where t.id = k.parent_obj and t.type = 'U' and t.uid = k.uid)"},
        {"every INFORMATION_SCHEMA constraint is its table's constraint object of that kind",
         "select tc.CONSTRAINT_NAME from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc where not exists ("
         "select 1 from sysobjects k "
         "where k.id = object_id(quotename(tc.CONSTRAINT_SCHEMA) || '.' || quotename(tc.CONSTRAINT_NAME)) "
         "and k.parent_obj = object_id(quotename(tc.TABLE_SCHEMA) || '.' || quotename(tc.TABLE_NAME)) "
         "and k.xtype = case tc.CONSTRAINT_TYPE when 'PRIMARY KEY' then 'PK' when 'FOREIGN KEY' then 'F' "
         "when 'CHECK' then 'C' when 'UNIQUE' then 'UQ' end)"},
        {"every constraint object is in INFORMATION_SCHEMA",
         "select k.name from sysobjects k where k.type in ('K', 'F', 'C') and not exists ("
         "select 1 from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc "
         "where object_id(quotename(tc.CONSTRAINT_SCHEMA) || '.' || quotename(tc.CONSTRAINT_NAME)) = k.id)"},
        {"key and foreign key constraints have key columns, numbered 1..n",
         "select tc.CONSTRAINT_NAME from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc "
         "left join INFORMATION_SCHEMA.KEY_COLUMN_USAGE k on k.CONSTRAINT_SCHEMA = tc.CONSTRAINT_SCHEMA "
         "and k.CONSTRAINT_NAME = tc.CONSTRAINT_NAME where tc.CONSTRAINT_TYPE in ('PRIMARY KEY', 'FOREIGN KEY') "
         "group by tc.CONSTRAINT_SCHEMA, tc.CONSTRAINT_NAME "
         "having count(k.COLUMN_NAME) = 0 or max(k.ORDINAL_POSITION) <> count(*) or min(k.ORDINAL_POSITION) <> 1"},
        {"every key column is a column of its table",
         "select k.COLUMN_NAME from INFORMATION_SCHEMA.KEY_COLUMN_USAGE k where not exists ("
         "select 1 from syscolumns c "
         "where c.id = object_id(quotename(k.TABLE_SCHEMA) || '.' || quotename(k.TABLE_NAME)) "
         "and c.name = k.COLUMN_NAME)"},
        {"dbo's catalogued columns are the real table's, in the same places",
         "select o.name || '.' || c.name from sysobjects o join syscolumns c on c.id = o.id "
         "where o.type = 'U' and o.uid = 1 "
         "and not exists (select 1 from pragma_table_info(o.name) p where p.name = c.name and p.cid + 1 = c.colid)"},
        {"every real table is a catalogued table (schema S's table T is \"S.T\")",
         "select name from sqlite_master where type = 'table' and name not in "
         "('sysobjects', 'syscolumns', 'systypes', 'sysusers', 'sysindexes', 'sysindexkeys') "
         "and name not in (select case when o.uid = 1 then o.name else u.name || '.' || o.name end "
         "from sysobjects o join sysusers u on u.uid = o.uid where o.type = 'U')"},
        {"every unique constraint has its unique index",
         "select k.name from sysobjects k where k.xtype in ('PK', 'UQ') and not exists ("
         "select 1 from sysindexes i where i.id = k.parent_obj and i.name = k.name and (i.status & 2) <> 0)"},
        {"every index key is a column of its table",
         "select i.name from sysindexes i join sysindexkeys k on k.id = i.id and k.indid = i.indid "
         "where not exists (select 1 from syscolumns c where c.id = k.id and c.colid = k.colid)"},
    };
    for (const Rule& rule : rules) {
        // A query that fails also yields no rows, but RunQuery has already marked the test as
        // failed, so a broken rule query cannot pass unnoticed.
        StatementResult result = RunQuery(engine, rule.offenders);
        // The message after the macro is evaluated only when the expectation fails, so rows[0] is
        // not touched when there are no rows.
        EXPECT_TRUE(result.rows.empty()) << GetParam() << ": " << rule.what << ", broken by "
                                         << std::get<std::string>(result.rows[0][0]);
    }
}

// These scripts get readable test names through the lambda, where the instantiation above leaves
// gtest to number its cases.
INSTANTIATE_TEST_SUITE_P(UserTables, Fixtures,
                         ::testing::Values("staff.sql", "empty.sql", "northwind.sql", "pubs.sql", "owners.sql", "shop.tsql",
                                           "adventureworks.tsql"),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in a test name,
                             // so the extension is cut: "northwind.sql" runs as "northwind". The
                             // scripts must therefore differ before the dot.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// A script given by path is read as the same script given by name: a
// ".tsql" one as T-SQL DDL, whose tables then stand in the catalogue.
TEST(FixtureFiles, ReadTheSameByPathAsByName)
{
    // One script of each extension is read, so both the plain SQL route and the T-SQL route are
    // compared.
    for (const char* name : {"staff.sql", "shop.tsql"})
        EXPECT_EQ(LoadFixtureFile(std::string(SCRIBANT_TDS_FIXTURE_DIR) + "/" + name), LoadFixture(name)) << name;
    // A path that does not exist must raise an error and not load as an empty script, which would
    // only show up later as missing tables.
    EXPECT_THROW(LoadFixtureFile(std::string(SCRIBANT_TDS_FIXTURE_DIR) + "/missing.tsql"), std::runtime_error);
}

// The wire type follows from the values in the result: whole numbers go as Int while they fit 32
// bits, and text in any row turns the column into Text. Where there is no value to judge by, the
// declared type is used.
TEST(SqlEngine, PicksTheNarrowestWireTypeThatHoldsEveryValue)
{
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture("staff.sql")});
    struct Case {
        const char* sql;
        ColumnType type;
    };
    // 3000000000 lies above 2147483647, the largest 32-bit value, and so needs BigInt. The union
    // mixes a number with a string and can only go as Text. The cases on Typed rely on that table
    // having no rows.
    const Case cases[] = {
        {"select ID from Staff", ColumnType::Int},
        {"select 3000000000", ColumnType::BigInt},
        {"select Pay from Staff", ColumnType::Float},
        {"select Name from Staff", ColumnType::Text},
        {"select 1 union all select 'x'", ColumnType::Text},
        {"select Pay from Staff where ID = 3", ColumnType::Float},  // only NULL: the declared type decides
        {"select c_int from Typed", ColumnType::Int},                // no rows at all
        {"select c_nvarchar from Typed", ColumnType::Text},
    };
    for (const Case& c : cases) {
        StatementResult result = RunQuery(engine, c.sql);
        // The assertion guards the index below, since a failed query returns a result without
        // columns.
        ASSERT_EQ(result.columns.size(), 1u) << c.sql;
        EXPECT_EQ(result.columns[0].type, c.type) << c.sql;
    }
}

// The two names differ in case in opposite directions, @p1 against @P1 and @P2 against @p2, so
// folding only one side is not enough to pass.
TEST(SqlEngine, BindsParametersByNameIgnoringCase)
{
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture("staff.sql")});
    EngineOutcome outcome = engine.Execute("select ID from Staff where Name = @p1 or ID = @P2",
                                           {{"@P1", SqlValue{"Smith"}}, {"@p2", SqlValue{int64_t{1}}}});
    ASSERT_TRUE(std::holds_alternative<StatementResult>(outcome));
    // Two rows come back only if each parameter matches a row of its own, so Smith in staff.sql
    // must not be the row with ID 1.
    EXPECT_EQ(std::get<StatementResult>(outcome).rows.size(), 2u);
}

// Clients act on the error number and show the text, so both are compared exactly; a reworded
// message fails here just as a wrong number does.
TEST(SqlEngine, ReportsFailuresWithSqlServerNumbers)
{
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture("staff.sql")});
    struct Case {
        const char* sql;
        int32_t number;
        const char* text;
    };
    // Each case is a different kind of failure: an unknown table, an unknown column, an ambiguous
    // column, an unknown function, a syntax error and an undeclared parameter. The names in the
    // texts must be spelled as in the query.
    const Case cases[] = {
        {"select * from Missing", 208, "Invalid object name 'Missing'."},
        {"select c.nope from syscolumns c", 207, "Invalid column name 'nope'."},
        {"select id from sysobjects, syscolumns", 209, "Ambiguous column name 'id'."},
        {"select nofunc(1)", 195, "'nofunc' is not a recognized function name."},
        {"select * frm Staff", 102, "Incorrect syntax near 'frm'."},
        {"select name from sysobjects where name = @P1", 137, "Must declare the scalar variable \"@P1\"."},
    };
    for (const Case& c : cases) {
        // No parameters are passed, which is what makes @P1 undeclared in the last case.
        EngineOutcome outcome = engine.Execute(c.sql, {});
        ASSERT_TRUE(std::holds_alternative<ServerMessage>(outcome)) << c.sql;
        const auto& message = std::get<ServerMessage>(outcome);
        EXPECT_EQ(message.number, c.number) << c.sql;
        EXPECT_EQ(message.text, c.text) << c.sql;
    }
}

// owners.sql: clerk.Ledger (85575343) comes before dbo.Ledger (133575514);
// clerk.Drafts (117575457) has no dbo namesake.
TEST(SqlEngine, ObjectIdResolvesNamesForTheLoginAsSqlServerDoes)
{
    const std::vector<std::string> scripts{LoadFixture("catalogue.sql"), LoadFixture("owners.sql")};
    // Both engines load the same scripts, so any difference between their answers comes from the
    // login. Without a login argument the engine acts as sa, whose unqualified names resolve to
    // dbo's objects.
    SqlEngine asSa(scripts), asClerk(scripts, "clerk");
    // A default-constructed SqlValue is NULL, the answer expected for a name that resolves to
    // nothing.
    const SqlValue none;
    struct Case {
        const char* name;
        SqlValue sa, clerk;
    };
    // An owner that is written down settles the matter for both logins, and only unqualified names
    // depend on who asks. Drafts shows that there is no fallback from dbo to another owner.
    // Malformed, four-part and empty names give NULL and not an error.
    const Case cases[] = {
        {"Ledger", int64_t{133575514}, int64_t{85575343}},  // the login's own first, then dbo's
        {"LEDGER", int64_t{133575514}, int64_t{85575343}},  // names compare without regard to case
        {"[Ledger]", int64_t{133575514}, int64_t{85575343}},
        {"dbo.Ledger", int64_t{133575514}, int64_t{133575514}},
        {"[clerk].[Ledger]", int64_t{85575343}, int64_t{85575343}},
        {"\"clerk\".Ledger", int64_t{85575343}, int64_t{85575343}},
        {"Ledgers..Ledger", int64_t{133575514}, int64_t{85575343}},  // no owner: as unqualified
        {"Ledgers.clerk.Ledger", int64_t{85575343}, int64_t{85575343}},
        {"Drafts", none, int64_t{117575457}},
        {"guest.Ledger", none, none},
        {"srv.Ledgers.dbo.Ledger", none, none},  // a linked server's
        {"[Ledger", none, none},
        {"[Ledger]x", none, none},
        {"Gone", none, none},
        {"", none, none},
    };
    for (const Case& c : cases) {
        // Each name is asked twice, once through each engine, against the column of the table that
        // belongs to that login.
        for (auto [engine, expected] : {std::pair{&asSa, c.sa}, std::pair{&asClerk, c.clerk}}) {
            // The name travels as a parameter, so quotes and brackets in it need no escaping in
            // the SQL text.
            EngineOutcome outcome = engine->Execute("select object_id(@P1)", {{"@P1", SqlValue{c.name}}});
            ASSERT_TRUE(std::holds_alternative<StatementResult>(outcome)) << c.name;
            // at() throws if the row or field is missing, where plain indexing would be undefined.
            EXPECT_EQ(std::get<StatementResult>(outcome).rows.at(0).at(0), expected)
                << c.name << (engine == &asSa ? " as sa" : " as clerk");
        }
    }
}

TEST(SqlEngine, QuoteNameBracketsUpToASysnameOfText)
{
    SqlEngine engine({LoadFixture("catalogue.sql")});
    std::string longest;
    // The character takes three bytes in UTF-8, so a limit that counted bytes would already refuse
    // this name at its 43rd character.
    for (int i = 0; i < 128; ++i) longest += "\u5458";  // 128 characters, 384 bytes
    struct Case {
        SqlValue name, quoted;
    };
    // Only the closing bracket is doubled, as it alone could end the quoted name early; the
    // opening one stays as it is. One character more than the longest name, 129 in all, gives
    // NULL, and so does a NULL name.
    const Case cases[] = {
        {SqlValue{"Order Details"}, SqlValue{"[Order Details]"}},
        {SqlValue{"a]b[c"}, SqlValue{"[a]]b[c]"}},
        {SqlValue{""}, SqlValue{"[]"}},
        {SqlValue{longest}, SqlValue{"[" + longest + "]"}},
        {SqlValue{longest + "x"}, SqlValue{}},
        {SqlValue{}, SqlValue{}},
    };
    for (const Case& c : cases) {
        EngineOutcome outcome = engine.Execute("select quotename(@P1)", {{"@P1", c.name}});
        ASSERT_TRUE(std::holds_alternative<StatementResult>(outcome));
        EXPECT_EQ(std::get<StatementResult>(outcome).rows.at(0).at(0), c.quoted);
    }
}

// The query SQLdb's TMSSQLConnection runs for a table's keys before it lets
// a query's rows be edited, word for word but for the table name.
std::string SqldbKeyQuery(const std::string& table)
{
    // The table name is placed inside a quoted literal as it stands, so it must not contain an
    // apostrophe. The left join keeps indexes that have no constraint object, with NULL in the
    // last column. Sorting by indid and keyno fixes the row order, which the test below compares
    // as well.
    return "select i.name, i.indid, c.name as col_name,indexproperty(i.id, i.name, 'IsUnique'),"
           "objectproperty(o.id, 'IsPrimaryKey') from sysindexes i  join sysindexkeys k on i.id=k.id and "
           "i.indid=k.indid  join syscolumns c on k.id=c.id and k.colid=c.colid  left join sysobjects o on "
           "i.name=o.name and i.id=o.parent_obj where i.id=object_id('" +
           table + "') order by k.indid, k.keyno";
}

// The rows must match in number, order and content, because the client builds its idea of the
// table's key from them.
TEST(SqlEngine, ListsEachPrimaryKeyAsAClusteredUniqueIndexInKeyOrder)
{
    const std::vector<std::string> scripts{LoadFixture("catalogue.sql"), LoadFixture("staff.sql"),
                                           LoadFixture("owners.sql")};
    SqlEngine asSa(scripts), asClerk(scripts, "clerk");
    using Row = ResultRow;
    // An expected row holds the index name, indid 1, the column, and 1 for both unique and primary
    // key. SQL Server reserves indid 1 for the clustered index, so the number also checks that the
    // key is clustered.
    auto key = [](const char* index, const char* column) {
        return Row{SqlValue{index}, int64_t{1}, SqlValue{column}, int64_t{1}, int64_t{1}};
    };
    struct Case {
        SqlEngine* engine;
        const char* table;
        std::vector<Row> rows;
    };
    // dtproperties has a key of two columns, which shows that they come in key order. The two
    // Ledger tables share the index name PK_Ledger and differ only in the key column, so a lookup
    // that ignored the owner would be caught. NoKey must give no rows at all.
    const Case cases[] = {
        {&asSa, "Staff", {key("PK_Staff", "ID")}},
        {&asSa, "dtproperties", {key("pk_dtproperties", "id"), key("pk_dtproperties", "property")}},
        {&asSa, "Ledger", {key("PK_Ledger", "EntryID")}},    // dbo's
        {&asClerk, "Ledger", {key("PK_Ledger", "Code")}},    // the login's own
        {&asSa, "NoKey", {}},
    };
    for (const Case& c : cases) {
        StatementResult result = RunQuery(*c.engine, SqldbKeyQuery(c.table));
        EXPECT_EQ(result.rows, c.rows) << c.table;
    }
}

// Clients send these queries on their own account, so a function that raised an error would stop
// them before any query of the user's. Unknown properties, objects, indexes and users must answer
// NULL instead.
TEST(SqlEngine, AnswersThePropertyFunctionsClientsAskAtConnectAndBeforeEditing)
{
    const std::vector<std::string> scripts{LoadFixture("catalogue.sql"), LoadFixture("staff.sql"),
                                           LoadFixture("owners.sql")};
    SqlEngine asSa(scripts), asClerk(scripts, "clerk");
    const SqlValue null;
    struct Case {
        SqlEngine* engine;
        const char* sql;
        SqlValue value;
    };
    // A property that exists but does not hold gives 0, as for IsPrimaryKey on a table, while an
    // unknown one such as IsRed gives NULL. Property names are also tried in lower case.
    // user_name() without an argument depends on the login, and with a uid it looks up that user.
    const Case cases[] = {
        {&asSa, "select objectproperty(object_id('PK_Staff'), 'IsPrimaryKey')", int64_t{1}},
        {&asSa, "select objectproperty(object_id('Staff'), 'isprimarykey')", int64_t{0}},
        {&asSa, "select objectproperty(object_id('Staff'), 'IsUserTable')", int64_t{1}},
        {&asSa, "select objectproperty(object_id('Staff'), 'IsRed')", null},
        {&asSa, "select objectproperty(12345, 'IsUserTable')", null},
        {&asSa, "select indexproperty(object_id('Staff'), 'PK_Staff', 'IsUnique')", int64_t{1}},
        {&asSa, "select indexproperty(object_id('Staff'), 'PK_Staff', 'IsClustered')", int64_t{1}},
        {&asSa, "select indexproperty(object_id('Staff'), 'PK_Staff', 'IsRed')", null},
        {&asSa, "select indexproperty(object_id('Staff'), 'IX_None', 'IsUnique')", null},
        {&asSa, "select cast(serverproperty('ProductVersion') as varchar)", SqlValue{"8.00.2039"}},
        {&asSa, "select serverproperty('productlevel')", SqlValue{"SP4"}},
        {&asSa, "select serverproperty('Colour')", null},
        {&asSa, "select user_name()", SqlValue{"dbo"}},
        {&asClerk, "select user_name()", SqlValue{"clerk"}},
        {&asSa, "select user_name(2)", SqlValue{"guest"}},
        {&asSa, "select user_name(99)", null},
    };
    for (const Case& c : cases) {
        StatementResult result = RunQuery(*c.engine, c.sql);
        // Each query returns exactly one row, and this check keeps the empty result of a failed
        // query from being indexed below.
        ASSERT_EQ(result.rows.size(), 1u) << c.sql;
        EXPECT_EQ(result.rows[0].at(0), c.value) << c.sql;
    }
}

}  // namespace
}  // namespace scribant::tds
