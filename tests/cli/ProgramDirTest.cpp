// scribant-gen finds data/ beside itself whatever bytes name its directory:
// UTF-8, or GBK, as a directory made on a Chinese Windows and carried over
// without conversion is named. The built program is copied there and run.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/Shell.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

namespace scribant::testing {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The templates beside the program carry a mark, and the user's data
// directory is empty, so only the directory beside the program can give it.
TEST(ProgramDirectory, AnyBytesMayNameIt)
{
    for (const std::string& name : {std::string("代码生成"), Cp("代码生成")}) {
        const TempDir dir;  // each its own, so one name's files never stand in for the other's
        const std::string home = dir.path() + name + "/";
        CopyTemplates(home + "data");
        const std::string dpr = home + "data/SBTemplates/Project1.dpr";
        WriteFile(dpr, ReadFile(dpr) + "{ beside the program }\r\n");
        fs::copy_file(SCRIBANT_GEN_PROGRAM, home + "scribant-gen");
        const std::string program =
            "HOME=" + Quoted(dir.path()) + " XDG_DATA_HOME= LC_ALL=en_US.UTF-8 " + Quoted(home + "scribant-gen");

        const ShellRun printed = RunShell(program);
        EXPECT_EQ(printed.status, 0) << printed.out;
        EXPECT_NE(printed.out.find("{ beside the program }"), std::string::npos) << printed.out;

        // Paths on the command line are the same bytes; a message shows them as text.
        const ShellRun saved = RunShell(program + " --out " + Quoted(home));
        EXPECT_EQ(saved.status, 0) << saved.out;
        EXPECT_TRUE(fs::exists(home + "Unit1.pas"));
        const ShellRun missing = RunShell(program + " --out " + Quoted(home + "missing"));
        EXPECT_EQ(missing.status, 1);
        EXPECT_NE(missing.out.find("Cannot create file " + dir.path() + "代码生成/missing/Project1.dpr."),
                  std::string::npos)
            << missing.out;
    }
}

}  // namespace
}  // namespace scribant::testing
