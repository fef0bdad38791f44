/*
 * Runs actPrgSetExecute on typed inputs and checks the three things it leaves behind: names in the
 * session state, tab captions it returns, and the settings file on disk. The names are taken
 * before the file is written, so a failed write still changes the session.
 */
#include "core/ProjectSettings.h"

#include "core/Error.h"
#include "tests/core/SessionFixture.h"
#include "tests/support/TestText.h"
#include "tests/support/Thrown.h"

namespace scribant {
namespace {

using testing::Cp;

class ProjectSettings : public testing::SessionTest {};

TEST_F(ProjectSettings, TakesTrimmedNamesAndDerivesClassAndCaptions)
{
    ProjectSettingsInputs in;
    in.edtPrgName = "  App\t";
    in.edtUnitName = "";
    in.edtFormName = "";
    // Only the trailing ASCII space goes; the leading full-width space counts as text and stays.
    in.edtFormCaption = Cp("　全角 ");
    TabCaptions captions = actPrgSetExecute(state, in);
    EXPECT_EQ(state.Names.PrgName, "App");
    EXPECT_EQ(state.Names.FormName, "");
    // The class is "T" plus the form name, so an empty name leaves the bare prefix.
    EXPECT_EQ(state.Names.FormClass, "T");
    EXPECT_EQ(state.Names.FormCaption, Cp("　全角"));
    EXPECT_EQ(captions.tsDpr, "App.dpr");
    EXPECT_EQ(captions.tsPas, ".pas");
    EXPECT_EQ(captions.tsDfm, ".dfm");
    EXPECT_NE(SettingsText().find("FormClass=T\r\n"), std::string::npos);
}

TEST_F(ProjectSettings, DecoratesUsesAdditionsAfreshEachTime)
{
    // Blank input adds nothing, not even a lone comma or "uses". Other text is wrapped without
    // looking at its own punctuation, so ",X" gives ",,X".
    struct Case { std::string global, local, addGlobal, addLocal; } cases[] = {
        {"", "", "", ""},
        {"   ", "\t", "", ""},
        {"DB, ADODB", "ADODB", ",DB, ADODB", "uses ADODB;"},
        {",X", "ADODB;", ",,X", "uses ADODB;;"},
    };
    for (const auto& c : cases) {
        ProjectSettingsInputs in;
        in.edtAddUseGlobal = c.global;
        in.edtAddUseLocal = c.local;
        actPrgSetExecute(state, in);
        actPrgSetExecute(state, in);  // never stacks
        EXPECT_EQ(state.Names.AddUseGlobal, c.addGlobal);
        EXPECT_EQ(state.Names.AddUseLocal, c.addLocal);
    }
}

TEST_F(ProjectSettings, MarkedCaptionsComeFromTheSessionNames)
{
    TabCaptions marked = CodeTabCaptions(state.Names, true);
    EXPECT_EQ(marked.tsDpr, "Project1.dpr *");
    EXPECT_EQ(marked.tsPas, "Unit1.pas *");
    EXPECT_EQ(marked.tsDfm, "Unit1.dfm *");
}

TEST_F(ProjectSettings, UnwritableSettingsStopAfterTheNamesAreTaken)
{
    // This directory is never created, so writing the settings fails.
    state.DataDir = testing::Fp(dir.path() + "missing/");
    ProjectSettingsInputs in;
    in.edtPrgName = "Taken";
    EXPECT_EQ(testing::ThrownMessage<ScribantError>([&] { actPrgSetExecute(state, in); }),
              "Unable to write to " + dir.path() + "missing/sbset.ini");
    EXPECT_EQ(state.Names.PrgName, "Taken");
}

}  // namespace
}  // namespace scribant
