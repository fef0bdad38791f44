// scribant-gen words the engine's messages by the locale, as the window does,
// and writes the same files under any locale. The built program is run with
// the locale variables set.
#include <gtest/gtest.h>

#include "tests/support/Shell.h"
#include "tests/support/TempDir.h"

namespace scribant::testing {
namespace {

struct LocaleCase {
    const char* name;
    const char* variables;  // set after LC_ALL, LC_MESSAGES and LANG are unset
    bool english;
};

const LocaleCase kLocales[] = {
    {"NoneSet", "", false},
    {"C", "LANG=C", false},
    {"CUtf8", "LANG=C.UTF-8", false},
    {"Chinese", "LANG=zh_CN.UTF-8", false},
    {"English", "LANG=en_US.UTF-8", true},
    {"German", "LANG=de_DE.UTF-8", true},
    {"MessagesOverLang", "LC_MESSAGES=en_GB.UTF-8 LANG=zh_CN.UTF-8", true},
    {"AllOverMessages", "LC_ALL=zh_CN.UTF-8 LC_MESSAGES=en_GB.UTF-8", false},
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

class Language : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override { CopyTemplates(dir.path() + "data"); }

    ShellRun Gen(const char* variables, const std::string& args)
    {
        return RunShell("env -u LC_ALL -u LC_MESSAGES -u LANG HOME='" + dir.path() + "' XDG_DATA_HOME= " + variables +
                        " " SCRIBANT_GEN_PROGRAM " --data-dir '" + dir.path() + "data' " + args);
    }

    // Saves a project with Chinese captions into `out` and gives its output.
    ShellRun Save(const char* variables, const std::string& out)
    {
        MakeDir(out);
        return Gen(variables, "--caption 员工信息 --labels 1 --label-caption 姓名 --buttons 1 --table Staff "
                              "--columns ID:int,Name:varchar --out '" + out + "'");
    }

    TempDir dir;
};

TEST_P(Language, WordsTheMessagesByTheLocaleAndNotTheFiles)
{
    const LocaleCase& c = GetParam();
    const ShellRun saved = Save(c.variables, dir.path() + "out/");
    ASSERT_EQ(saved.status, 0) << saved.out;
    EXPECT_EQ(saved.out.substr(0, saved.out.find('\r')), c.english ? "Code saved" : "代码保存成功") << saved.out;

    const ShellRun reference = Save("LANG=C", dir.path() + "reference/");
    ASSERT_EQ(reference.status, 0) << reference.out;
    for (const char* file : {"Project1.dpr", "Unit1.pas", "Unit1.dfm"})
        EXPECT_EQ(ReadFile(dir.path() + "out/" + file), ReadFile(dir.path() + "reference/" + file)) << file;

    const ShellRun failed = Gen(c.variables, "--list-tables --link '" + dir.path() + "none.udl'");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out.substr(0, failed.out.find(':')), c.english ? "Connection failed" : "连接失败") << failed.out;
    // The reason too, with the file it names.
    const std::string reason = (c.english ? "Cannot open file " : "无法打开文件 ") + dir.path() + "none.udl";
    EXPECT_NE(failed.out.find(reason), std::string::npos) << failed.out;
}

INSTANTIATE_TEST_SUITE_P(Cli, Language, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scribant::testing
