// Saving never replaces a differing file without consent, and keeps the
// previous bytes of every file it replaces in Delphi's backup.
#include "generate/SavePlan.h"

#include <filesystem>
#include <sys/stat.h>
#include <string>
#include <type_traits>

#include "core/Error.h"
#include "tests/core/SessionFixture.h"
#include "tests/support/SaveCases.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;
using testing::ReadFile;
using testing::SaveCase;
using testing::SaveCaseDir;
using testing::WriteFile;

// The fourth text is empty because the default profile plans only three files.
const ProjectTexts kTabs{"new project\r\n", "new unit\r\n", "new form\r\n", ""};
const ProjectNames kNames;

// A save goes into a path: a save directory or target given as text does not compile.
static_assert(!std::is_invocable_v<decltype(&PlanSave), SaveSource, std::string>);
static_assert(!std::is_assignable_v<decltype(SaveTarget::path)&, std::string>);
static_assert(!std::is_invocable_v<decltype(&BackupPath), std::string>);

// WithParamInterface adds just the parameter, since SessionTest already brings the test base
// class; TestWithParam would bring a second one.
class Saving : public testing::SessionTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(Saving, AsksOnlyAboutDifferingFilesAndKeepsBackups)
{
    const SaveCase& c = GetParam();
    SaveCaseDir files(dir.path(), kTabs);
    files.Arrange(c);

    // Stays empty when the callback is never called, so it records both whether the user was asked
    // and about which files, in order.
    std::vector<std::string> asked;
    std::optional<SaveOutcome> outcome;
    std::string error;
    try {
        outcome = actSaveFileExecute(state, testing::Fp(files.Out()), {kNames, kTabs}, [&](const SavePlan& plan) {
            for (const FilePath& path : plan.Differing()) asked.push_back(path.Utf8());
            return c.answer ? SaveChoice::Replace : SaveChoice::Cancel;
        });
    } catch (const ScribantError& e) {
        error = e.what();
    }

    // With nothing to ask about, the save goes ahead whatever c.answer says; otherwise the answer
    // decides.
    const bool agreed = c.asked.empty() || c.answer;
    EXPECT_EQ(asked, files.Paths(c.asked));
    EXPECT_EQ(error, c.errorFile.empty() ? "" : "Cannot create file " + files.Out() + c.errorFile);
    // The outcome is empty after a refusal and after an error alike; the error text above tells
    // the two apart. The settings follow agreed alone, so they are stored even when an output file
    // then fails.
    EXPECT_EQ(outcome.has_value(), agreed && c.errorFile.empty());
    // A refused save stores nothing, not even the settings.
    EXPECT_EQ(std::filesystem::exists(DataPath("sbset.ini")), agreed);
    files.ExpectOutcome(c);
}

// Each entry of SaveCases() runs as a test of its own, with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Engine, Saving, ::testing::ValuesIn(testing::SaveCases()));

class SavePlans : public testing::SessionTest {
protected:
    std::string Out(const std::string& name) const { return dir.path() + name; }
    FilePath OutPath(const std::string& name) const { return testing::Fp(Out(name)); }
    // Agrees to every replacement, so an empty result is not expected and a failure arrives as a
    // ScribantError.
    std::optional<SaveOutcome> SaveAgreeing()
    {
        return actSaveFileExecute(state, testing::Fp(dir.path()), {kNames, kTabs}, [](const auto&) { return SaveChoice::Replace; });
    }
};

TEST_F(SavePlans, ComparesEachTargetWithItsText)
{
    WriteFile(Out("Project1.dpr"), kTabs.program);
    WriteFile(Out("Unit1.pas"), "new unit\n");  // another line break is another text
    testing::MakeDir(Out("Unit1.dfm"));         // not a file: the write reports it
    // Planning only compares. Identical bytes give Same, LF against CRLF gives Differs, and the
    // directory gives New, so that Differing() lists the unit alone.
    SavePlan plan = PlanSave({kNames, kTabs}, testing::Fp(dir.path()));
    ASSERT_EQ(plan.targets.size(), 3u);
    EXPECT_EQ(plan.targets[0].state, TargetState::Same);
    EXPECT_EQ(plan.targets[1].state, TargetState::Differs);
    EXPECT_EQ(plan.targets[1].current, AnyFileText(CodePageFileText("new unit\n")));
    EXPECT_EQ(plan.targets[2].state, TargetState::New);
    EXPECT_EQ(plan.Differing(), std::vector<FilePath>{OutPath("Unit1.pas")});
    EXPECT_EQ(BytesOf(plan.targets[2].text), kTabs.form);
}

TEST_F(SavePlans, UnreadableFileIsAskedAboutAndStopsTheSaveBeforeAnyReplacement)
{
    // Mode 0200 allows writing but not reading. The text cannot be compared, so the file counts as
    // differing; after consent its bytes are still needed for the backup, and the save stops
    // there.
    WriteFile(Out("Unit1.pas"), "secret");
    ::chmod(Out("Unit1.pas").c_str(), 0200);
    EXPECT_EQ(PlanSave({kNames, kTabs}, testing::Fp(dir.path())).Differing(), std::vector<FilePath>{OutPath("Unit1.pas")});
    try {
        SaveAgreeing();
        FAIL() << "no error";
    } catch (const ScribantError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + Out("Unit1.pas"));
    }
    // Project1.dpr comes before Unit1.pas in the plan, so its absence shows that the old files are
    // read before any output is written.
    EXPECT_FALSE(std::filesystem::exists(Out("Project1.dpr")));
}

TEST_F(SavePlans, BackupKeepsTheModeOfTheFileItKeeps)
{
    // The two modes differ on purpose: writing into the existing backup would keep its 0644 and
    // open the private text to other users.
    WriteFile(Out("Unit1.pas"), "private");
    ::chmod(Out("Unit1.pas").c_str(), 0600);
    WriteFile(Out("Unit1.~pas"), "older");
    ::chmod(Out("Unit1.~pas").c_str(), 0644);
    ASSERT_TRUE(SaveAgreeing());
    struct stat st {};
    ::stat(Out("Unit1.~pas").c_str(), &st);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(Out("Unit1.~pas")), "private");
}

// A dangling link names the file to make; a chain of links, relative or
// absolute, leads to the file that is replaced, and every link stays.
TEST_F(SavePlans, LinksAreWrittenThroughEvenWhenDangling)
{
    testing::MakeDir(Out("real"));
    std::filesystem::create_symlink("real/Made.dpr", Out("Project1.dpr"));
    std::filesystem::create_symlink(Out("real/Unit1.pas"), Out("Unit1.pas"));
    // A relative link is resolved from its own directory, so this one leads to real/Unit1.real.
    // The chain is Unit1.pas, real/Unit1.pas, real/Unit1.real.
    std::filesystem::create_symlink("Unit1.real", Out("real/Unit1.pas"));
    WriteFile(Out("real/Unit1.real"), "edited");

    ASSERT_TRUE(SaveAgreeing());
    EXPECT_EQ(ReadFile(Out("real/Made.dpr")), kTabs.program);
    EXPECT_EQ(ReadFile(Out("real/Unit1.real")), kTabs.unit);
    // The backup holds the bytes of the final file but lies beside the first link, under the name
    // the save was given.
    EXPECT_EQ(ReadFile(Out("Unit1.~pas")), "edited");
    for (const char* link : {"Project1.dpr", "Unit1.pas", "real/Unit1.pas"})
        EXPECT_TRUE(std::filesystem::is_symlink(Out(link))) << link;
}

TEST_F(SavePlans, LinkLoopIsCannotCreateFile)
{
    // The link points to itself, so following it never reaches a file.
    std::filesystem::create_symlink("Unit1.pas", Out("Unit1.pas"));
    try {
        SaveAgreeing();
        FAIL() << "no error";
    } catch (const ScribantError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + Out("Unit1.pas"));
    }
    // is_symlink looks at the link itself without following it, so the loop does not disturb this
    // check.
    EXPECT_TRUE(std::filesystem::is_symlink(Out("Unit1.pas")));
}

TEST(BackupPath, PutsATildeAfterTheExtensionsDot)
{
    // Only the last dot of the file name counts: a.b.dfm becomes a.b.~dfm. A dot in a directory
    // name is ignored, and a name without an extension gets the tilde at its end.
    const std::pair<const char*, const char*> cases[] = {
        {"/out/Project1.dpr", "/out/Project1.~dpr"},
        {"Unit1.pas", "Unit1.~pas"},
        {"/my.dir/Unit1", "/my.dir/Unit1~"},
        {"/out/a.b.dfm", "/out/a.b.~dfm"},
    };
    for (const auto& [path, backup] : cases) EXPECT_EQ(BackupPath(testing::Fp(path)), testing::Fp(backup)) << path;
}

}  // namespace
}  // namespace scribant
