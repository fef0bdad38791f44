/*
 * Runs the generate and save commands against a temporary session directory and checks the texts,
 * files, messages and stored settings they leave. Generate() fills the templates from the inputs
 * and remembers the result, and Save() writes tabs under the names remembered there. A test
 * therefore changes the inputs first, generates, and then saves. Failure cases call the commands
 * directly, so they can inspect what an error leaves behind.
 */
#include "generate/Commands.h"

#include <sys/stat.h>

#include <functional>

#include "core/Error.h"
#include "core/Settings.h"
#include "tests/core/SessionFixture.h"
#include "tests/support/TestText.h"
#include "tests/support/Thrown.h"

namespace scribant {
namespace {

using testing::Cp;
using testing::CrLfLines;
using testing::ReadFile;
using testing::WriteFile;

class Commands : public testing::SessionTest {
protected:
    // Starts from an empty project each time, so between two calls only the session state, the
    // inputs and the files on disk carry over. When the command throws, the assignment is skipped
    // and generated keeps the previous result.
    ProjectTexts Generate()
    {
        GeneratedProject project;
        actGenCodeExecute(state, inputs, project, nullptr);
        generated = project;
        return project.texts;
    }
    // Saves the tabs under the names of the last generate.
    std::optional<SaveOutcome> Save(const std::string& out, const ProjectTexts& tabs, const SaveConsent& consent = {})
    {
        // Before any Generate() the names are those of a default project, which the save tests see
        // as Project1 and Unit1. The tabs come from the caller, so a test can save texts that were
        // never generated.
        return actSaveFileExecute(state, testing::Fp(out), {generated.names, tabs}, consent);
    }
    static bool Exists(const std::string& path)
    {
        // True for a directory as well as a file; the missing-directory test relies on that.
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }
    MainWindowInputs inputs;
    GeneratedProject generated;
};

TEST_F(Commands, GenerateFillsTheTemplatesWithDefaults)
{
    ProjectTexts tabs = Generate();
    EXPECT_EQ(tabs.program, CrLfLines({"program Project1;", "", "uses", "  Forms,", "  Unit1 in 'Unit1.pas' {Form1};",
                                      "", "{$R *.res}", "", "begin", "  Application.Initialize;",
                                      "  Application.CreateForm(TForm1, Form1);", "  Application.Run;", "end."}));
    // Template holes look like <#PrgName>, so a leftover "<#" means one was not filled. The
    // program needs no such search because it is compared in full above.
    for (const std::string* text : {&tabs.unit, &tabs.form}) EXPECT_EQ(text->find("<#"), std::string::npos);
    EXPECT_NE(tabs.unit.find("unit Unit1;\r\n"), std::string::npos);
    EXPECT_NE(tabs.unit.find("  TForm1 = class(TForm)\r\n  private\r\n"), std::string::npos);
    EXPECT_NE(tabs.form.find("object Form1: TForm1\r\n"), std::string::npos);
    EXPECT_NE(tabs.form.find("  Caption = 'Form1'\r\n"), std::string::npos);
    EXPECT_NE(SettingsText().find("PrgName=Project1\r\n"), std::string::npos);  // the settings were stored
}

TEST_F(Commands, GenerateTwiceGivesTheSameTexts)
{
    inputs.project.edtAddUseGlobal = "Math";
    ProjectTexts first = Generate();
    ProjectTexts second = Generate();
    EXPECT_EQ(first.program, second.program);
    EXPECT_EQ(first.unit, second.unit);
    EXPECT_EQ(first.form, second.form);
    // The semicolon right after Math shows that the second run added the unit once: a fill on top
    // of the first result could give "ADODB,Math,Math;".
    EXPECT_NE(second.unit.find("ADODB,Math;"), std::string::npos);
}

TEST_F(Commands, LoadingNormalisesLineBreaks)
{
    // One break of each kind: LF, CR and CR LF. The final pair has to count as a single break,
    // otherwise the text would end in an empty line.
    WriteFile(DataPath("SBTemplates/Project1.dpr"), "a\nb\rc\r\n");
    EXPECT_EQ(Generate().program, "a\r\nb\r\nc\r\n");
}

TEST_F(Commands, MissingTemplateStopsBeforeAnyFill)
{
    ::unlink(DataPath("SBTemplates/Unit1.pas").c_str());
    GeneratedProject project;
    // Old text in the form tab shows whether the tabs are cleared: the form template is never
    // reached, yet the tab must end up empty.
    project.texts.form = "old";
    const ProjectTexts& tabs = project.texts;
    try {
        actGenCodeExecute(state, inputs, project, nullptr);
        FAIL() << "no error";
    } catch (const ScribantError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + DataPath("SBTemplates/Unit1.pas"));
    }
    // The program template was read before the unit failed. Its hole is still there because
    // filling waits until all the templates are loaded.
    EXPECT_NE(tabs.program.find("program <#PrgName>;"), std::string::npos);  // loaded, unfilled
    EXPECT_EQ(tabs.unit, "");
    EXPECT_EQ(tabs.form, "");
}

TEST_F(Commands, TemplateThatIsADirectoryCannotBeOpened)
{
    ::unlink(DataPath("SBTemplates/Unit1.dfm").c_str());
    ::mkdir(DataPath("SBTemplates/Unit1.dfm").c_str(), 0755);
    // On Linux a directory can be opened for reading and fails only at the read, so this case has
    // to be detected separately. The message is the same as for a missing template.
    EXPECT_EQ(testing::ThrownMessage<ScribantError>([&] { Generate(); }),
              "Cannot open file " + DataPath("SBTemplates/Unit1.dfm"));
}

TEST_F(Commands, SaveWritesTheTabsAndConfirmsWithThePaths)
{
    ProjectTexts tabs{"dpr\r\n", "pas", "", ""};
    const std::string out = dir.path() + "out";
    testing::MakeDir(out);
    // value() throws when the save returns no outcome, so a save that was called off fails the
    // test here.
    const Message confirmation = Save(out, tabs).value().confirmation;  // no trailing "/": one is added
    EXPECT_EQ(confirmation, Message(MessageId::CodeSaved, {out + "/Project1.dpr\r\n" + out + "/Unit1.pas\r\n" + out +
                                                           "/Unit1.dfm"}));
    EXPECT_EQ(ReadFile(out + "/Project1.dpr"), "dpr\r\n");
    EXPECT_EQ(ReadFile(out + "/Unit1.pas"), "pas");
    EXPECT_EQ(ReadFile(out + "/Unit1.dfm"), "");
    // The path is kept as typed, without the "/" that was added to build the file names.
    EXPECT_EQ(state.SavePath, testing::Fp(out));
    EXPECT_NE(SettingsText().find("FileSavePath=" + out + "\r\n"), std::string::npos);

    tabs.unit = "second";
    // The files exist by now, so the save needs consent, and the callback answers Replace. The
    // path ends in "/" this time and must lead to the same files.
    Save(out + "/", tabs, [](const auto&) { return SaveChoice::Replace; });
    EXPECT_EQ(ReadFile(out + "/Unit1.pas"), "second");
}

TEST_F(Commands, SaveUsesTheNamesOfTheLastGenerateNotTheEdits)
{
    inputs.project.edtPrgName = "Gen";
    ProjectTexts tabs = Generate();
    // Edited after the generate and before the save. Names taken from the inputs would give "Typed
    // later.dpr"; the file must be Gen.dpr, matching the program text inside the tabs.
    inputs.project.edtPrgName = "Typed later";
    Save(dir.path(), tabs);
    EXPECT_TRUE(Exists(dir.path() + "Gen.dpr"));
}

TEST_F(Commands, SaveIntoMissingDirectoryWritesNothingAndNamesTheProjectFile)
{
    const std::string missing = dir.path() + "missing/";
    try {
        actSaveFileExecute(state, testing::Fp(missing), {ProjectNames{}, ProjectTexts{"a", "b", "c", ""}});
        FAIL() << "no error";
    } catch (const ScribantError& e) {
        // The program is the first file written, so it is the one the error names.
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + missing + "Project1.dpr");
    }
    // A save does not create the directory it is given.
    EXPECT_FALSE(Exists(missing));
    // The next start shows the directory that was typed.
    SessionState next;
    // A second session on the same data directory reads the settings back from disk, which proves
    // that the path was stored although the save failed.
    InitSession(next, testing::Fp(dir.path()));
    LoadSettings(next);
    EXPECT_EQ(next.SavePath, testing::Fp(missing));
}

TEST_F(Commands, ChineseCaptionsAndPathsReachTheFilesByteForByte)
{
    inputs.project.edtFormCaption = Cp("员工信息");
    ProjectTexts tabs = Generate();
    // Each of the four characters becomes its own decimal code, with no quoted piece between them.
    EXPECT_NE(tabs.form.find("Caption = #21592#24037#20449#24687\r\n"), std::string::npos);

    // A path is the file system's bytes, UTF-8 or not; the confirmation names
    // it as text.
    for (const std::string& name : {std::string("输出"), Cp("输出")}) {
        // The same name in two encodings makes two different directories on Linux, so neither save
        // meets the files of the other. The confirmation must show the same code-page text for
        // both, which means that the UTF-8 path is converted for display while the files still go
        // to the original bytes.
        const std::string out = dir.path() + name;
        testing::MakeDir(out);
        const std::string confirmation = SourceWording(Save(out, tabs).value().confirmation);
        EXPECT_EQ(ReadFile(out + "/Project1.dpr"), tabs.program);
        EXPECT_EQ(ReadFile(out + "/Unit1.pas"), tabs.unit);
        EXPECT_NE(confirmation.find(Cp("输出/Unit1.dfm")), std::string::npos);
    }
}

// A typed name that cannot compile stops generate before anything changes:
// the tabs, the buffers and the settings file stay as they were.
TEST_F(Commands, TypedNamesThatCannotCompileStopGenerateFirst)
{
    struct Case {
        std::function<void(MainWindowInputs&)> set;
        std::string message;
    } cases[] = {
        {[](auto& in) { in.project.edtPrgName = "My Project"; },
         "The project name \"My Project\" is not a valid Delphi identifier"},
        {[](auto& in) { in.project.edtUnitName = Cp("单元"); },
         Cp("The unit name \"单元\" is not a valid Delphi identifier")},
        {[](auto& in) { in.project.edtFormName = "begin"; },
         "The form name \"begin\" is not a valid Delphi identifier"},
        {[](auto& in) { in.project.edtUnitName = " project1 "; },
         "The unit name \"project1\" is also the project name"},
        {[](auto& in) { in.project.edtPrgName = "Forms"; },
         "The project name \"Forms\" is also the name of a unit the project uses"},
        {[](auto& in) { in.project.edtFormName = "Form"; in.project.edtUnitName = "TForm"; },
         "The form class \"TForm\" is also the unit name"},
        {[](auto& in) { in.controls.seTEditNum = 1; in.controls.edtEdtAppend = "a-b"; },
         "The edit name suffix \"a-b\" makes the name \"edta-b1\", which is not a valid Delphi identifier"},
        {[](auto& in) { in.controls.seTAdoQryNum = 2; in.controls.edtAdoQryName = "x y"; },
         "The query name suffix \"x y\" makes the name \"qryx y1\", which is not a valid Delphi identifier"},
        {[](auto& in) { in.dataAccess.edtTabName = "Staff"; in.dataAccess.edtFuncQryName = "qry 1"; },
         "The query name \"qry 1\" is not a valid Delphi identifier"},
        {[](auto& in) { in.dataAccess.edtTabName = "Staff"; in.dataAccess.edtFuncConName = "Qry1"; },
         "The query name \"qry1\" is also the connection name"},
        {[](auto& in) {
             // Three labels take the names lbl1 to lbl3, so a connection called lbl2 collides with
             // the second.
             in.controls.seTLabelNum = 3;
             in.dataAccess.edtTabName = "Staff";
             in.dataAccess.edtFuncConName = "lbl2";
         },
         "The connection name \"lbl2\" is the name of another kind of component"},
    };
    const ProjectTexts before = Generate();
    // Taken after a good generate, so the comparison below is against settings that are really
    // stored.
    const std::string settings = SettingsText();
    for (const auto& c : cases) {
        // Fresh inputs for each case, so one bad name cannot cause the error expected of the next.
        MainWindowInputs bad;
        c.set(bad);
        // The project starts with the good texts, so a command that cleared or refilled the tabs
        // before checking the names would be noticed.
        GeneratedProject project{{}, before, {}};
        try {
            actGenCodeExecute(state, bad, project, nullptr);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ScribantError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(project.texts.unit, before.unit) << c.message;
        EXPECT_EQ(SettingsText(), settings) << c.message;
    }
    // Unused suffixes are not checked: nothing of that kind is placed.
    inputs.controls.edtEdtAppend = "a-b";
    // The suffix "a-b" was refused above with one edit to place; here the number of edits is left
    // at its default, so no name is built from it.
    EXPECT_NO_THROW(Generate());
}

}  // namespace
}  // namespace scribant
