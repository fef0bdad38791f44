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

StatementResult RunQuery(SqlEngine& engine, const std::string& sql)
{
    EngineOutcome outcome = engine.Execute(sql, {});
    if (auto* error = std::get_if<ServerMessage>(&outcome)) {
        ADD_FAILURE() << sql << ": " << error->text;
        return {};
    }
    return std::get<StatementResult>(outcome);
}

class Fixtures : public ::testing::TestWithParam<const char*> {};

// The awkward table names of the several-table command-line tests.
INSTANTIATE_TEST_SUITE_P(AwkwardNames, Fixtures, ::testing::Values("awkward.sql"));

// Each query lists what breaks one rule of the catalogue; all must be empty.
TEST_P(Fixtures, DescribeOneConsistentCatalogue)
{
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture(GetParam())});
    struct Rule {
        const char* what;
        const char* offenders;
    };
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
        {"every key constraint belongs to a user table",
         "select k.name from sysobjects k where k.type = 'K' "
         "and not exists (select 1 from sysobjects t where t.id = k.parent_obj and t.type = 'U')"},
        {"every INFORMATION_SCHEMA constraint has its sysobjects row",
         "select tc.CONSTRAINT_NAME from INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc where not exists ("
         "select 1 from sysobjects k join sysobjects t on t.id = k.parent_obj "
         "where k.name = tc.CONSTRAINT_NAME and t.name = tc.TABLE_NAME and k.xtype = 'PK')"},
        {"every key column is a column of its table",
         "select k.COLUMN_NAME from INFORMATION_SCHEMA.KEY_COLUMN_USAGE k where not exists ("
         "select 1 from syscolumns c join sysobjects o on o.id = c.id "
         "where o.name = k.TABLE_NAME and c.name = k.COLUMN_NAME)"},
        {"every catalogued column exists in the real table",
         "select o.name || '.' || c.name from sysobjects o join syscolumns c on c.id = o.id where o.type = 'U' "
         "and not exists (select 1 from pragma_table_info(o.name) p where p.name = c.name)"},
        {"every real table is catalogued",
         "select name from sqlite_master where type = 'table' and name not in "
         "('sysobjects', 'syscolumns', 'systypes') and name not in (select name from sysobjects where type = 'U')"},
    };
    for (const Rule& rule : rules) {
        StatementResult result = RunQuery(engine, rule.offenders);
        EXPECT_TRUE(result.rows.empty()) << GetParam() << ": " << rule.what << ", broken by "
                                         << std::get<std::string>(result.rows[0][0]);
    }
}

INSTANTIATE_TEST_SUITE_P(UserTables, Fixtures, ::testing::Values("staff.sql", "empty.sql"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

TEST(SqlEngine, PicksTheNarrowestWireTypeThatHoldsEveryValue)
{
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture("staff.sql")});
    struct Case {
        const char* sql;
        ColumnType type;
    };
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
        ASSERT_EQ(result.columns.size(), 1u) << c.sql;
        EXPECT_EQ(result.columns[0].type, c.type) << c.sql;
    }
}

TEST(SqlEngine, BindsParametersByNameIgnoringCase)
{
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture("staff.sql")});
    EngineOutcome outcome = engine.Execute("select ID from Staff where Name = @p1 or ID = @P2",
                                           {{"@P1", SqlValue{"Smith"}}, {"@p2", SqlValue{int64_t{1}}}});
    ASSERT_TRUE(std::holds_alternative<StatementResult>(outcome));
    EXPECT_EQ(std::get<StatementResult>(outcome).rows.size(), 2u);
}

TEST(SqlEngine, ReportsFailuresWithSqlServerNumbers)
{
    SqlEngine engine({LoadFixture("catalogue.sql"), LoadFixture("staff.sql")});
    struct Case {
        const char* sql;
        int32_t number;
        const char* text;
    };
    const Case cases[] = {
        {"select * from Missing", 208, "Invalid object name 'Missing'."},
        {"select c.nope from syscolumns c", 207, "Invalid column name 'nope'."},
        {"select id from sysobjects, syscolumns", 209, "Ambiguous column name 'id'."},
        {"select nofunc(1)", 195, "'nofunc' is not a recognized function name."},
        {"select * frm Staff", 102, "Incorrect syntax near 'frm'."},
        {"select name from sysobjects where name = @P1", 137, "Must declare the scalar variable \"@P1\"."},
    };
    for (const Case& c : cases) {
        EngineOutcome outcome = engine.Execute(c.sql, {});
        ASSERT_TRUE(std::holds_alternative<ServerMessage>(outcome)) << c.sql;
        const auto& message = std::get<ServerMessage>(outcome);
        EXPECT_EQ(message.number, c.number) << c.sql;
        EXPECT_EQ(message.text, c.text) << c.sql;
    }
}

}  // namespace
}  // namespace scribant::tds
