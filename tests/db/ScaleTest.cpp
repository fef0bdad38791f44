// The catalogue at sizes and speeds beyond the ordinary: many tables, a very
// wide table, a server that answers slowly.
#include "generate/Commands.h"
#include "db/Catalogue.h"
#include "db/ConnectCommand.h"
#include "tests/db/ScaleCatalogue.h"
#include "tests/db/ServerFixture.h"

namespace scribant {
namespace {

class Scale : public testing::ServerTest {};

// 100,000 tables named T000001 ... (a peer server's scaletest holds fewer)
// and one table Wide of 1,024 int columns.
TEST_F(Scale, ManyTablesAndAThousandColumns)
{
    const size_t tables = testing::PeerServer() ? testing::kPeerScaleTables : 100000;
    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"), testing::ScaleCatalogue(static_cast<int>(tables))};
    Serve(std::move(options), "Staff", "scaletest");
    DatabaseLink bounded{DatabaseTimeouts{60, 5}};

    ConnectOutcome outcome;
    double listSeconds = testing::SecondsOf([&] { outcome = actLinkDBExecute(state, bounded, LinkPath()); });
    ASSERT_TRUE(outcome.connected) << *outcome.failureReason;
    EXPECT_EQ(state.TableNames.size(), tables + 1);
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
    SCRIBANT_TEST_SERVER_ONLY("its slow rows");
    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"), tds::LoadFixture("staff.sql")};
    options.fault = tds::Fault::SlowRows;
    options.rowDelayMs = 200;
    Serve(std::move(options), "Staff", "staff");
    ConnectOutcome outcome = actLinkDBExecute(state, link, LinkPath());
    ASSERT_TRUE(outcome.connected) << *outcome.failureReason;
    EXPECT_EQ(state.TableNames.size(), 5u);
}

}  // namespace
}  // namespace scribant
