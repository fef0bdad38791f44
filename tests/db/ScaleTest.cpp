// The catalogue at sizes and speeds beyond the ordinary: many tables, a very
// wide table, a server that answers slowly.
#include "generate/Commands.h"
#include "db/Catalogue.h"
#include "db/ConnectCommand.h"
#include "tests/db/ServerFixture.h"

namespace scribant {
namespace {

// 100,000 tables named T000001 ... and one table Wide of 1,024 int columns.
const char* kLargeCatalogue = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO sysobjects (id, name, xtype, type, info, parent_obj)
SELECT 10000000 + i, printf('T%06d', i), 'U ', 'U ', 1, 0 FROM n;
INSERT INTO sysobjects (id, name, xtype, type, info, parent_obj) VALUES (9000000, 'Wide', 'U ', 'U ', 1024, 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1024)
INSERT INTO syscolumns (id, name, colid, colorder, xtype, xusertype, prec, scale, length, isnullable)
SELECT 9000000, printf('Column_With_A_Rather_Long_Name_%04d', i), i, i, 56, 56, 10, 0, 4, 1 FROM n;
)";

class Scale : public testing::ServerTest {};

TEST_F(Scale, HundredThousandTablesAndAThousandColumns)
{
    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"), kLargeCatalogue};
    server = std::make_unique<tds::TdsTestServer>(options);
    server->Start();
    WriteLink(server->Port(), "Secret#1");
    DatabaseLink bounded{DatabaseTimeouts{60, 5}};

    ConnectOutcome outcome;
    double listSeconds = testing::SecondsOf([&] { outcome = actLinkDBExecute(state, bounded, LinkPath()); });
    ASSERT_TRUE(outcome.connected) << outcome.failureReason;
    EXPECT_EQ(state.TableNames.size(), 100001u);
    EXPECT_EQ(state.TableNames.front(), "T000001");
    EXPECT_EQ(state.TableNames.back(), "Wide");

    TableColumns wide = ReadTableColumns(bounded.Connection(), "Wide");
    ASSERT_EQ(wide.columns.size(), 1024u);
    EXPECT_TRUE(wide.keyColumns.empty());  // Wide has no key
    EXPECT_EQ(wide.columns.back().name, "Column_With_A_Rather_Long_Name_1024");
    RecordProperty("list_seconds", std::to_string(listSeconds));
}

TEST_F(Scale, SlowRowsStillLoad)
{
    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"), tds::LoadFixture("staff.sql")};
    options.fault = tds::Fault::SlowRows;
    options.rowDelayMs = 200;
    server = std::make_unique<tds::TdsTestServer>(options);
    server->Start();
    WriteLink(server->Port(), "Secret#1");
    ConnectOutcome outcome = actLinkDBExecute(state, link, LinkPath());
    ASSERT_TRUE(outcome.connected) << outcome.failureReason;
    EXPECT_EQ(state.TableNames.size(), 5u);
}

}  // namespace
}  // namespace scribant
