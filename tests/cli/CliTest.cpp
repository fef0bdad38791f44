#include "cli/Cli.h"

#include <gtest/gtest.h>
#include <sstream>

#include "tests/support/TempDir.h"

namespace scribant::cli {
namespace {

using scribant::testing::ReadFile;
using scribant::testing::TempDir;

struct CliRun {
    int status;
    std::string out, err;
};

class Cli : public ::testing::Test {
protected:
    void SetUp() override { scribant::testing::CopyTemplates(dataDir); }
    CliRun Gen(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--data-dir", dataDir});
        std::ostringstream out, err;
        int status = RunCli(args, out, err);
        return {status, out.str(), err.str()};
    }
    TempDir dir;
    std::string dataDir = dir.path() + "data";
};

TEST_F(Cli, PrintsTheThreeTextsWithoutTouchingTheSettings)
{
    CliRun run = Gen({});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* header : {"==> Project1.dpr <==", "==> Unit1.pas <==", "==> Unit1.dfm <=="})
        EXPECT_NE(run.out.find(header), std::string::npos) << header;
    EXPECT_NE(run.out.find("program Project1;"), std::string::npos);
    EXPECT_THROW(ReadFile(dataDir + "/sbset.ini"), std::runtime_error);
}

TEST_F(Cli, SavesIntoOutWithChineseCaption)
{
    CliRun run = Gen({"--caption", "员工信息", "--prg", "Demo", "--out", dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("代码保存成功"), std::string::npos);
    EXPECT_NE(ReadFile(dir.path() + "Unit1.dfm").find("Caption = #21592#24037#20449#24687\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(dir.path() + "Demo.dpr").find("program Demo;"), std::string::npos);
}

TEST_F(Cli, SaveSettingsOptionStoresTheNames)
{
    ASSERT_EQ(Gen({"--prg", "Kept", "--save-settings"}).status, 0);
    EXPECT_NE(ReadFile(dataDir + "/sbset.ini").find("PrgName=Kept\r\n"), std::string::npos);
    EXPECT_NE(Gen({}).out.find("==> Kept.dpr <=="), std::string::npos);  // read back on the next run
}

TEST_F(Cli, FailuresExitNonZeroWithTheMessage)
{
    CliRun missingOut = Gen({"--out", dir.path() + "nowhere"});
    EXPECT_EQ(missingOut.status, 1);
    EXPECT_EQ(missingOut.err, "scribant-gen: Cannot create file " + dir.path() + "nowhere/Project1.dpr.\n");

    CliRun missingData = Gen({"--data-dir", dir.path() + "none"});
    EXPECT_EQ(missingData.status, 1);
    EXPECT_NE(missingData.err.find("Cannot open file " + dir.path() + "none/SBTemplates/Project1.dpr."),
              std::string::npos);

    struct Case { std::vector<std::string> args; const char* message; } usage[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--labels", "x"}, "--labels takes a whole number from 0 to 9999"},
        {{"--labels", "10000"}, "--labels takes a whole number"},
        {{"--prg"}, "--prg needs a value"},
        {{"--columns", "ID"}, "--columns expects NAME:TYPE items"},
        {{"--caption", "\xC3"}, "not valid UTF-8"},
    };
    for (const auto& c : usage) {
        CliRun run = Gen(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(Cli, HelpListsEveryOption)
{
    CliRun run = Gen({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--prg", "--unit", "--form", "--caption", "--uses-global", "--uses-local", "--data-dir",
                               "--out", "--labels", "--columns", "--key", "--table", "--link", "--list-tables"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace scribant::cli
