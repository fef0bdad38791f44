// File faults: each command stops with its file message and no earlier file
// is lost or half-written.
#include <algorithm>
#include <dirent.h>
#include <functional>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "generate/Commands.h"
#include "core/Error.h"
#include "core/Settings.h"
#include "tests/core/SessionFixture.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Returns the names in byte order, since readdir gives them in no fixed order and the tests
// compare whole lists. Names starting with a dot are left out, so a matching list says nothing
// about hidden entries. A directory that cannot be opened gives an empty list.
std::vector<std::string> DirEntries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') names.emplace_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FileFaults : public testing::SessionTest {
protected:
    // Turns a ScribantError into its message. A command that succeeds gives "no error", so the
    // comparison in the test fails with a readable text; any other exception passes through to the
    // test framework.
    std::string ErrorOf(const std::function<void()>& command)
    {
        try {
            command();
        } catch (const ScribantError& e) {
            return e.what();
        }
        return "no error";
    }
    MainWindowInputs inputs;
    GeneratedProject project;
    // An alias, not a copy: it shows whatever a command has left in project.
    const ProjectTexts& tabs = project.texts;
};

TEST_F(FileFaults, ReadOnlyDataDirectoryStopsGenerateAndKeepsTheSettings)
{
    // Mode 0555 on the directory bars new and renamed entries, while sbset.ini keeps its own mode,
    // so the error comes from the directory. Mode bits do not stop root, so these permission tests
    // need an ordinary user.
    WriteFile(DataPath("sbset.ini"), "[SYSTEM]\r\nPrgName=Before\r\n");
    ::chmod((dir.path() + "data").c_str(), 0555);
    EXPECT_EQ(ErrorOf([&] { actGenCodeExecute(state, inputs, project, nullptr); }),
              "Unable to write to " + DataPath("sbset.ini"));
    EXPECT_EQ(SettingsText(), "[SYSTEM]\r\nPrgName=Before\r\n");
    // An exact list also shows that no temporary file stays behind. Capitals sort before small
    // letters.
    EXPECT_EQ(DirEntries(dir.path() + "data"), (std::vector<std::string>{"LazarusTemplates", "SBTemplates", "sbset.ini"}));
}

TEST_F(FileFaults, ReadOnlySettingsFileStopsSaveBeforeAnyOutput)
{
    // The reverse of the case above: the directory is writable and only the file is not. A rename
    // over the file would succeed here, so the error shows that the file's own mode counts.
    WriteFile(DataPath("sbset.ini"), "[SYSTEM]\r\n");
    ::chmod(DataPath("sbset.ini").c_str(), 0444);
    EXPECT_EQ(ErrorOf([&] { actSaveFileExecute(state, testing::Fp(dir.path()), {ProjectNames{}, ProjectTexts{"a", "b", "c", ""}}); }),
              "Unable to write to " + DataPath("sbset.ini"));
    // No project file appears, so the settings are stored before the first output.
    EXPECT_EQ(DirEntries(dir.path()), std::vector<std::string>{"data"});
}

TEST_F(FileFaults, OutputDirectoryThatIsAFile)
{
    const std::string file = dir.path() + "plain";
    WriteFile(file, "keep");
    // The message names Project1.dpr because it is the first output tried; a path below a plain
    // file cannot be created.
    EXPECT_EQ(ErrorOf([&] { actSaveFileExecute(state, testing::Fp(file), {ProjectNames{}, ProjectTexts{"a", "b", "c", ""}}); }),
              "Cannot create file " + file + "/Project1.dpr");
    EXPECT_EQ(ReadFile(file), "keep");
}

TEST_F(FileFaults, OutputFileThatIsADirectory)
{
    testing::MakeDir(dir.path() + "Unit1.pas");
    // No answer callback is needed: a directory in a target's place counts as a new target, not as
    // a differing file.
    EXPECT_EQ(ErrorOf([&] { actSaveFileExecute(state, testing::Fp(dir.path()), {ProjectNames{}, ProjectTexts{"a", "b", "c", ""}}); }),
              "Cannot create file " + dir.path() + "Unit1.pas");
    EXPECT_EQ(ReadFile(dir.path() + "Project1.dpr"), "a");  // written before the failure, and kept
}

TEST_F(FileFaults, WriteFailingMidwayLeavesThePreviousFileWhole)
{
    actSaveFileExecute(state, testing::Fp(dir.path()), {ProjectNames{}, ProjectTexts{"old project", "old unit", "old form", ""}});
    // The file-size limit makes write() fail part of the way through, as a full disk does.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process; ignored, it lets write() return an error instead.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops, so it can be raised again afterwards. The 100000-byte program
    // text crosses 4096 bytes; the other two texts stay far below.
    struct rlimit small = {4096, old.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The error is only stored here, so that the limit and the handler are restored before any
    // expectation reports.
    std::string error = ErrorOf([&] {
        actSaveFileExecute(state, testing::Fp(dir.path()), {ProjectNames{}, ProjectTexts{std::string(100000, 'x'), "new unit", "new form", ""}},
                           [](const auto&) { return SaveChoice::Replace; });
    });
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, "Cannot create file " + dir.path() + "Project1.dpr");
    EXPECT_EQ(ReadFile(dir.path() + "Project1.dpr"), "old project");
    EXPECT_EQ(ReadFile(dir.path() + "Unit1.pas"), "old unit");
    // All three backups exist though no file was replaced, so backups are made before the first
    // write. The tilde sorts after the letters.
    EXPECT_EQ(DirEntries(dir.path()), (std::vector<std::string>{"Project1.dpr", "Project1.~dpr", "Unit1.dfm",
                                                                "Unit1.pas", "Unit1.~dfm", "Unit1.~pas", "data"}));
}

TEST_F(FileFaults, UnreadableTemplateIsCannotOpenFile)
{
    ::chmod(DataPath("SBTemplates/Unit1.dfm").c_str(), 0);
    EXPECT_EQ(ErrorOf([&] { actGenCodeExecute(state, inputs, project, nullptr); }),
              "Cannot open file " + DataPath("SBTemplates/Unit1.dfm"));
    EXPECT_NE(tabs.unit.find("<#UnitName>"), std::string::npos);  // loaded before, left unfilled
}

TEST_F(FileFaults, ReadOnlyInstallKeepsItsDataInTheUsersDirectory)
{
    testing::TempDir home;
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    WriteFile(DataPath("sbset.ini"), "[SYSTEM]\r\nPrgName=Installed\r\n");
    ::chmod((dir.path() + "data").c_str(), 0555);
    // The variable matters only during this call; afterwards state.DataDir carries the chosen
    // directory, so unsetting it keeps later tests unaffected.
    UseUserDataDirWhenReadOnly(state);
    ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(state.DataDir, testing::Fp(home.path() + "/scribant/data/"));
    LoadSettings(state);
    EXPECT_EQ(state.Names.PrgName, "Installed");  // the installed settings were copied
    // A changed name makes the two copies differ, which shows that generating stores settings in
    // the user's copy and leaves the installed one alone.
    inputs.project.edtPrgName = "Mine";
    actGenCodeExecute(state, inputs, project, nullptr);
    EXPECT_NE(ReadFile(home.path() + "/scribant/data/sbset.ini").find("PrgName=Mine"), std::string::npos);
    EXPECT_EQ(ReadFile(DataPath("sbset.ini")), "[SYSTEM]\r\nPrgName=Installed\r\n");
}

}  // namespace
}  // namespace scribant
