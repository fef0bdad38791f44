// A run over several tables goes on past a table whose generate fails in any
// way, and ends with its summary.
#include "cli/Projects.h"

#include <sstream>
#include <stdexcept>

#include "tests/cli/CliFixture.h"
#include "tests/support/TestText.h"

namespace scribant::cli {
namespace {

// Staff's columns for every table but Bad, whose read fails as a library might.
class FailingForBad : public ColumnSource {
public:
    TableColumns ReadColumns(const std::string& table) override
    {
        if (table == "Bad") throw std::runtime_error("connection reset by peer");
        return {{{"ID", "int"}, {"Name", "varchar"}}, {"ID"}};
    }
};

class Projects : public testing::CliTest {};

TEST_F(Projects, AnyFailureOfOneTableLeavesTheOthersAndTheSummary)
{
    SessionState state;
    InitSession(state);
    state.DataDir = testing::Fp(dataDir + "/");
    state.PersistSettings = false;
    CliOptions options = ParseCliOptions({"--table", "Bad", "--table", "Staff", "--out", dir.path()});
    options.language = MessageLanguage::English;
    FailingForBad columns;
    std::ostringstream out, err;
    EXPECT_EQ(RunProjects(state, options, options.tables, &columns, out, err, false), 1);
    EXPECT_NE(err.str().find("scribant-gen: Bad: Internal error"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("scribant-gen: 2 tables: 1 saved, 1 failed (Bad)\n"), std::string::npos) << err.str();
}

// A run over many tables that all fail names the first few, not all of them.
TEST_F(Projects, TheSummaryNamesTheFirstFailuresAndCountsTheRest)
{
    SessionState state;
    InitSession(state);
    state.DataDir = testing::Fp(dataDir + "/");
    state.PersistSettings = false;
    std::vector<std::string> args{"--out", dir.path()};
    for (int i = 1; i <= 40; ++i) args.insert(args.end(), {"--table", "Bad"});
    const CliOptions options = ParseCliOptions(args);
    FailingForBad columns;
    std::ostringstream out, err;
    EXPECT_EQ(RunProjects(state, options, options.tables, &columns, out, err, false), 1);
    EXPECT_TRUE(err.str().ends_with("40 tables: 0 saved, 40 failed (Bad, Bad, Bad, Bad, Bad and 35 more)\n")) << err.str();
}

}  // namespace
}  // namespace scribant::cli
