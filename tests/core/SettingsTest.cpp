/*
 * Checks how LoadSettings and SaveSettings carry a session to and from data/sbset.ini in a
 * temporary directory. The tests put known text in the file or known values in the session, make
 * the calls, then compare the file's bytes or the session's fields. Round trips load into a second
 * SessionState that has been through InitSession only, so a value that differs from the start
 * values must have come from the file. Failing saves are checked by the message of the
 * ScribantError.
 */
#include "core/Settings.h"

#include <sys/stat.h>

#include "core/Error.h"
#include "tests/core/SessionFixture.h"
#include "tests/support/TestText.h"
#include "tests/support/Thrown.h"

namespace scribant {
namespace {

using testing::Cp;
using testing::CrLfLines;
using testing::ReadFile;
using testing::WriteFile;

class Settings : public testing::SessionTest {};

TEST_F(Settings, FirstStartKeepsValuesAtStartAndFirstSaveCreatesTheFile)
{
    // With no sbset.ini on disk the load must succeed and leave what InitSession set, so the
    // values checked next are the start values.
    LoadSettings(state);
    EXPECT_EQ(state.AppTitle, "Morvane Delphi Scribant V1.0");
    EXPECT_EQ(state.SavePath, testing::Fp(dir.path()));
    EXPECT_EQ(state.Names.PrgName, "Project1");
    EXPECT_EQ(state.Names.UnitName, "Unit1");
    EXPECT_EQ(state.Names.FormClass, "TForm1");
    EXPECT_EQ(state.Names.FormName, "Form1");
    EXPECT_EQ(state.Names.FormCaption, "Form1");

    SaveSettings(state);
    // The whole file is compared, which fixes the key order and the CRLF line ends; a key added to
    // SaveSettings has to be added here too.
    EXPECT_EQ(SettingsText(), CrLfLines({"[SYSTEM]", "FileSavePath=" + dir.path(),
                                         "AppTitle=Morvane Delphi Scribant V1.0", "PrgName=Project1",
                                         "UnitName=Unit1", "FormClass=TForm1", "FormName=Form1",
                                         "FormCaption=Form1", "Profile=delphi7", "TableButtons=0"}));
}

// The two remembered choices read back; a value the program never writes
// leaves the choice as it was.
TEST_F(Settings, ProfileAndTableButtonsRoundTripAndOtherValuesAreIgnored)
{
    state.Names.Profile = OutputProfile::Lazarus;
    state.TableButtons = true;
    SaveSettings(state);
    EXPECT_NE(SettingsText().find("Profile=lazarus\r\nTableButtons=1\r\n"), std::string::npos) << SettingsText();

    SessionState reloaded;
    InitSession(reloaded, testing::Fp(dir.path()));
    LoadSettings(reloaded);
    EXPECT_EQ(reloaded.Names.Profile, OutputProfile::Lazarus);
    EXPECT_TRUE(reloaded.TableButtons);

    // The same session is loaded again each time and already holds true, so a value wrongly taken
    // as false would show. The final 0 proves that the key is still being read.
    for (const char* value : {"yes", "", "2"}) {
        WriteFile(DataPath("sbset.ini"), std::string("[SYSTEM]\r\nTableButtons=") + value + "\r\n");
        LoadSettings(reloaded);
        EXPECT_TRUE(reloaded.TableButtons) << value;
    }
    WriteFile(DataPath("sbset.ini"), "[SYSTEM]\r\nTableButtons=0\r\n");
    LoadSettings(reloaded);
    EXPECT_FALSE(reloaded.TableButtons);
}

TEST_F(Settings, TitleIsReadFromTitleAndWrittenAsAppTitle)
{
    WriteFile(DataPath("sbset.ini"), "[SYSTEM]\r\nTitle=My Scribant\r\nAppTitle=ignored\r\n");
    LoadSettings(state);
    EXPECT_EQ(state.AppTitle, "My Scribant");

    SaveSettings(state);
    const std::string text = SettingsText();
    EXPECT_NE(text.find("Title=My Scribant\r\nAppTitle=My Scribant\r\n"), std::string::npos) << text;
}

TEST_F(Settings, PresentEmptyValuesEmptyTheirFieldsAndNamesRoundTripByteForByte)
{
    state.Names.FormCaption = Cp("员工信息");
    state.Names.PrgName = Cp("工程");
    // InitSession gives the reloaded session the temporary directory as its SavePath, so getting
    // an empty path back shows that a key present without a value overrides the start value.
    state.SavePath = FilePath();
    SaveSettings(state);

    SessionState reloaded;
    InitSession(reloaded, testing::Fp(dir.path()));
    LoadSettings(reloaded);
    EXPECT_EQ(reloaded.Names.FormCaption, Cp("员工信息"));
    EXPECT_EQ(reloaded.Names.PrgName, Cp("工程"));
    EXPECT_EQ(reloaded.SavePath, FilePath());
}

// The file is code-page text, the save path too; the path in the session is
// the file system's UTF-8 bytes.
TEST_F(Settings, SavePathIsStoredAsTextAndReadBackAsThePath)
{
    state.SavePath = testing::Fp("/srv/代码/");
    SaveSettings(state);
    EXPECT_NE(SettingsText().find("FileSavePath=" + Cp("/srv/代码/") + "\r\n"), std::string::npos);

    SessionState reloaded;
    InitSession(reloaded, testing::Fp(dir.path()));
    LoadSettings(reloaded);
    EXPECT_EQ(reloaded.SavePath, testing::Fp("/srv/代码/"));
}

TEST_F(Settings, SaveKeepsOtherLinesKeysAndSections)
{
    // PrgName is replaced where it stands and the LF line ends survive. The result is checked in
    // two pieces because keys the section lacks, such as UnitName, may be added between Extra=keep
    // and the blank line before [Tail].
    WriteFile(DataPath("sbset.ini"),
              "; my notes\n[Window]\nLeft=10\n[SYSTEM]\nTitle=T\nPrgName=Old\nExtra=keep\n\n[Tail]\nx=y\n");
    LoadSettings(state);
    state.Names.PrgName = "New";
    SaveSettings(state);
    const std::string text = SettingsText();
    for (const char* kept : {"; my notes\n[Window]\nLeft=10\n[SYSTEM]\nTitle=T\nPrgName=New\nExtra=keep\n",
                             "\n\n[Tail]\nx=y\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << text;
}

TEST_F(Settings, FailedWriteNamesTheFileAndLeavesItWhole)
{
    // The file is made read-only below, so the save has to fail; comparing the full text
    // afterwards shows that the failure did not truncate it.
    const std::string original = "[SYSTEM]\r\nPrgName=Kept\r\n";
    WriteFile(DataPath("sbset.ini"), original);
    ::chmod(DataPath("sbset.ini").c_str(), 0444);
    state.Names.PrgName = "Lost";
    try {
        SaveSettings(state);
        FAIL() << "no error";
    } catch (const ScribantError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + DataPath("sbset.ini"));
    }
    EXPECT_EQ(SettingsText(), original);
}

TEST_F(Settings, MissingDataDirectoryIsNotCreated)
{
    state.DataDir = testing::Fp(dir.path() + "nowhere/");
    EXPECT_EQ(testing::ThrownMessage<ScribantError>([&] { SaveSettings(state); }),
              "Unable to write to " + dir.path() + "nowhere/sbset.ini");
    // A failing stat means that the save did not create the directory to make room for its file.
    struct stat st {};
    EXPECT_NE(::stat((dir.path() + "nowhere").c_str(), &st), 0);
}

TEST_F(Settings, ValueWithLineBreakCannotInjectAKey)
{
    // Written as it stands, this caption would add a second FileSavePath line to the section. The
    // error names the key that holds the break.
    state.Names.FormCaption = "x\r\nFileSavePath=/etc";
    EXPECT_EQ(testing::ThrownMessage<ScribantError>([&] { SaveSettings(state); }),
              "Unable to write to " + DataPath("sbset.ini") + ": the value of FormCaption holds a line break");
}

TEST_F(Settings, NotPersistingSessionLeavesTheFileAlone)
{
    state.PersistSettings = false;
    // The fixture starts without a settings file, so its absence afterwards shows that the save
    // wrote nothing and raised no error.
    SaveSettings(state);
    struct stat st {};
    EXPECT_NE(::stat(DataPath("sbset.ini").c_str(), &st), 0);
}

}  // namespace
}  // namespace scribant
