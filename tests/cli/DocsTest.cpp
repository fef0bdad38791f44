// The manual page and the bash completion follow the option table.
#include "cli/Docs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/CliOptions.h"
#include "tests/support/Shell.h"
#include "tests/support/TempDir.h"

namespace scribant::cli {
namespace {

using scribant::testing::ReadFile;
using scribant::testing::RunShell;
using scribant::testing::ShellRun;
using scribant::testing::TempDir;
using scribant::testing::WriteFile;

std::vector<const OptionSpec*> AllOptions()
{
    std::vector<const OptionSpec*> options;
    for (const auto& group : OptionTable())
        for (const auto& option : group.options) options.push_back(&option);
    return options;
}

// What the build installs is what the table makes now.
TEST(Docs, BuiltFilesAreTheOnesTheOptionTableMakes)
{
    EXPECT_EQ(ReadFile(SCRIBANT_BUILT_MAN_PAGE), ManPage());
    EXPECT_EQ(ReadFile(SCRIBANT_BUILT_COMPLETION), BashCompletion());
}

TEST(Docs, ManPageFormatsWithoutWarningsAndShowsEveryOption)
{
    TempDir dir;
    WriteFile(dir.path() + "scribant-gen.1", ManPage());
    // -k reads the UTF-8 page, -ww warns of everything, -P-cbou gives plain text.
    const ShellRun ran = RunShell("groff -k -man -Tutf8 -ww -P-cbou '" + dir.path() + "scribant-gen.1' 2>" + dir.path() + "warnings");
    ASSERT_EQ(ran.status, 0) << ran.out;
    EXPECT_EQ(ReadFile(dir.path() + "warnings"), "");
    std::string page;
    for (char c : ran.out) page += c == '\n' ? ' ' : c;  // the help of an option may wrap
    for (const OptionSpec* option : AllOptions()) {
        const std::string usage = std::string(option->name) + (option->value.empty() ? "" : " ") +
                                  std::string(option->value);
        EXPECT_NE(page.find(usage), std::string::npos) << usage;
    }
    EXPECT_NE(page.find("Unit1.~pas"), std::string::npos);
    EXPECT_NE(page.find("设置"), std::string::npos);
}

// Completions as bash computes them for the words typed so far.
std::vector<std::string> Complete(const std::string& script, const std::vector<std::string>& words)
{
    std::string array;
    for (const auto& word : words) array += " '" + word + "'";
    const ShellRun ran = RunShell("bash -c 'source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _scribant_gen; "
                  "printf \"%s\\n\" \"${COMPREPLY[@]}\"' '" + script + "'" + array);
    std::vector<std::string> lines;
    for (size_t pos = 0, end; (end = ran.out.find('\n', pos)) != std::string::npos; pos = end + 1)
        if (end > pos) lines.push_back(ran.out.substr(pos, end - pos));
    std::sort(lines.begin(), lines.end());  // file names come in directory order
    return lines;
}

TEST(Docs, BashCompletesOptionsAndTheirValues)
{
    TempDir dir;
    const std::string script = dir.path() + "scribant-gen";
    WriteFile(script, BashCompletion());
    testing::MakeDir(dir.path() + "subdir");
    WriteFile(dir.path() + "sublink.udl", "");

    struct Case { std::vector<std::string> words; std::vector<std::string> offered; } cases[] = {
        {{"scribant-gen", "--ta"}, {"--table", "--table-buttons"}},
        {{"scribant-gen", "--fo"}, {"--force", "--form"}},
        {{"scribant-gen", "--out", dir.path() + "sub"}, {dir.path() + "subdir"}},
        {{"scribant-gen", "--link", dir.path() + "sub"}, {dir.path() + "subdir", dir.path() + "sublink.udl"}},
        {{"scribant-gen", "--labels", ""}, {}},
        {{"scribant-gen", "--prg", "--"}, {}},  // a value to type, not an option
    };
    for (const auto& c : cases) EXPECT_EQ(Complete(script, c.words), c.offered) << c.words.back();

    const auto offered = Complete(script, {"scribant-gen", "--"});
    for (const OptionSpec* option : AllOptions())
        EXPECT_NE(std::find(offered.begin(), offered.end(), option->name), offered.end()) << option->name;
}

}  // namespace
}  // namespace scribant::cli
