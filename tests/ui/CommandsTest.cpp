// The commands run from the window: generate, the unsaved markers, save,
// errors, the about box and closing.
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "generate/Commands.h"
#include "db/LinkFile.h"
#include "tests/support/TestText.h"
#include "tests/ui/WindowFixture.h"
#include "ui/QtText.h"
#include "ui/SpinEdit.h"
#include "ui/TableGroup.h"

namespace scribant::testing {
namespace {

const QStringList kMarked = {"Project1.dpr *", "Unit1.pas *", "Unit1.dfm *"};
const QStringList kUnmarked = {"Project1.dpr", "Unit1.pas", "Unit1.dfm"};
const QStringList kAtStart = {".Dpr", ".Pas", ".Dfm"};

class WindowCommands : public WindowTest {
protected:
    // The control-set example (2 labels, 1 edit, 1 button, 1 connection,
    // 1 query) and the table Staff chosen in the list.
    void EnterExample()
    {
        for (const auto& [name, count] : {std::pair{"seTLabelNum", 2}, {"seTEditNum", 1}, {"seTButtonNum", 1},
                                          {"seTAdoConNum", 1}, {"seTAdoQryNum", 1}})
            Find<ui::SpinEdit>(name)->setText(QString::number(count));
        Find<ui::TableGroup>("grpTable")->ShowTableNames({"Staff"});
        Find<QListWidget>("lbTable")->setCurrentRow(0);
    }

    static MainWindowInputs ExampleInputs()
    {
        MainWindowInputs inputs;
        inputs.controls.seTLabelNum = 2;
        inputs.controls.seTEditNum = inputs.controls.seTButtonNum = 1;
        inputs.controls.seTAdoConNum = inputs.controls.seTAdoQryNum = 1;
        inputs.dataAccess.edtTabName = "Staff";
        return inputs;
    }

    // The texts the engine generates for these inputs in a fresh session.
    ProjectTexts EngineTexts(const MainWindowInputs& inputs, ColumnSource* table = nullptr)
    {
        SessionState state;
        InitSession(state, testing::Fp(dir.path()));
        FakeColumns staff;
        GeneratedProject generated;
        actGenCodeExecute(state, inputs, generated, table ? table : &staff);
        return generated.texts;
    }

    QPlainTextEdit* Memo(const char* name) { return Find<QPlainTextEdit>(name); }
    QStringList MemoTexts()
    {
        return {Memo("mmoDpr")->toPlainText(), Memo("mmoPas")->toPlainText(), Memo("mmoDfm")->toPlainText()};
    }
    // The engine's CR LF texts as the memos show them.
    static QStringList Shown(const ProjectTexts& tabs)
    {
        auto lines = [](const std::string& text) { return ui::CrLfToLines(ui::FromCodePage(text)); };
        return {lines(tabs.program), lines(tabs.unit), lines(tabs.form)};
    }
};

TEST_F(WindowCommands, GenerateFillsTheThreeTabsAndMarksThem)
{
    EnterExample();
    EXPECT_EQ(Find<QLineEdit>("edtTabName")->text(), "Staff");
    Click("btnUpdateCode");
    EXPECT_EQ(MemoTexts(), Shown(EngineTexts(ExampleInputs())));
    EXPECT_NE(MemoTexts()[1].indexOf("Staff"), -1);
    EXPECT_EQ(columns.requested, std::vector<std::string>{"Staff"});
    EXPECT_EQ(CodeTabCaptions(), kMarked);
    EXPECT_TRUE(shown.empty());
}

// The captions come from the session's names (here the values at start),
// not from the name edits.
TEST_F(WindowCommands, TypingInOneMemoMarksAllThreeTabs)
{
    Find<QLineEdit>("edtPrgName")->setText("Other");
    QTest::keyClicks(Memo("mmoPas"), "x");
    EXPECT_EQ(CodeTabCaptions(), kMarked);
}

TEST_F(WindowCommands, EmptyingTheMemosMarksNothing)
{
    QTest::keyClicks(Memo("mmoDpr"), "x");
    Window().findChild<QAction*>("actCodeSaved")->trigger();
    Window().findChild<QAction*>("actInit")->trigger();
    EXPECT_TRUE(Memo("mmoDpr")->toPlainText().isEmpty());
    EXPECT_EQ(CodeTabCaptions(), kUnmarked);
}

TEST_F(WindowCommands, SaveWritesTheTabsWithCrLfUnmarksAndConfirms)
{
    const std::string out = dir.path() + "out/";
    MakeDir(out);
    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(out));
    Click("btnUpdateCode");
    Memo("mmoDfm")->moveCursor(QTextCursor::End);
    QTest::keyClicks(Memo("mmoDfm"), "// edited");
    Click("btnSaveFile");

    const ProjectTexts expected = EngineTexts({});
    EXPECT_EQ(ReadFile(out + "Project1.dpr"), expected.program);
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), expected.unit);
    EXPECT_EQ(ReadFile(out + "Unit1.dfm"), expected.form + "// edited");
    EXPECT_EQ(CodeTabCaptions(), kUnmarked);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "information");
    EXPECT_EQ(shown[0].text, QString::fromStdString("代码保存成功\r\n" + out + "Project1.dpr\r\n" + out +
                                                    "Unit1.pas\r\n" + out + "Unit1.dfm"));
}

// A Chinese save directory typed in the window is stored in the settings file
// as code-page text; the next start reads it back as the same path, so its
// save asks about the very file the first one wrote, and replaces it there.
TEST_F(WindowCommands, ChineseSaveDirectoryTypedIsTheOneTheNextStartSavesInto)
{
    const std::string out = dir.path() + "代码 输出/";
    MakeDir(out);
    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(out));
    Click("btnUpdateCode");
    Click("btnSaveFile");
    EXPECT_NE(ReadFile(DataPath("sbset.ini")).find("FileSavePath=" + Cp(out) + "\r\n"), std::string::npos);
    const std::string unit = ReadFile(out + "Unit1.pas");
    WriteFile(out + "Unit1.pas", "edited\r\n");

    window.reset();
    shown.clear();
    EXPECT_EQ(Find<QLineEdit>("edtFileSavePath")->text(), QString::fromStdString(out));
    Click("btnUpdateCode");
    messages.merge = SaveChoice::Replace;
    Click("btnSaveFile");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, "merge question");  // the first save kept its base there
    EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(out + "Unit1.pas"))) << shown[0].text.toStdString();
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), unit);
    EXPECT_EQ(ReadFile(out + "Unit1.~pas"), "edited\r\n");
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) entries.push_back(entry.path().filename());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"data", "代码 输出"}));
}

// The error box names the template; the project tab shows its template
// unfilled, the tabs from the missing one on stay empty.
TEST_F(WindowCommands, MissingTemplateShowsTheErrorAndTheTabsLoadedBeforeIt)
{
    const std::string missing = DataPath("SBTemplates/Unit1.pas");
    std::filesystem::remove(missing);
    Click("btnUpdateCode");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "error");
    EXPECT_EQ(shown[0].caption, "Morvane Delphi Scribant V1.0");
    EXPECT_EQ(shown[0].text, QString::fromStdString("无法打开文件 " + missing + "."));
    EXPECT_EQ(MemoTexts(), QStringList({Shown({ReadFile(DataPath("SBTemplates/Project1.dpr")), "", "", ""})[0], "", ""}));
    EXPECT_NE(MemoTexts()[0].indexOf("<#"), -1);
    EXPECT_EQ(CodeTabCaptions(), kMarked);
    Click("btnHelp");  // the window stays usable
    EXPECT_EQ(shown.back().kind, "about");
}

// A failing stage ends the generate: the tabs stay as the reset left them.
TEST_F(WindowCommands, FailingStageEndsTheGenerate)
{
    QTest::keyClicks(Memo("mmoDpr"), "x");
    EnterExample();
    columns.none = true;
    Click("btnUpdateCode");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "error");
    EXPECT_NE(shown[0].text.indexOf("Staff"), -1);
    EXPECT_EQ(MemoTexts(), QStringList({"", "", ""}));
    EXPECT_EQ(CodeTabCaptions(), kUnmarked);  // set by the project settings stage
}

// The error box shows the message of the program's own errors; any other
// failure is a fault of the program, shown without the library's words, and
// the window carries on.
TEST_F(WindowCommands, ErrorBoxShowsOwnMessagesAndHidesLibraryText)
{
    struct Case {
        std::exception_ptr failure;
        QString shown;
    } cases[] = {
        {std::make_exception_ptr(LinkFileError(Message(MessageId::EmptyLinkFile))), "连接文件是空的."},
        {std::make_exception_ptr(std::out_of_range("vector::_M_range_check: __n (which is 7)")),
         "内部错误：命令已停止."},
    };
    EnterExample();
    for (const Case& c : cases) {
        shown.clear();
        columns.failure = c.failure;
        Click("btnUpdateCode");
        ASSERT_EQ(shown.size(), 1u) << c.shown.toStdString();
        EXPECT_EQ(shown[0].kind, "error");
        EXPECT_EQ(shown[0].text, c.shown);
    }
    columns.failure = nullptr;
    Click("btnUpdateCode");
    EXPECT_EQ(MemoTexts(), Shown(EngineTexts(ExampleInputs())));
}

TEST_F(WindowCommands, AboutBoxNamesTheTitleAndTheAuthor)
{
    Click("btnHelp");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "about");
    EXPECT_EQ(shown[0].text, "Morvane Delphi Scribant V1.0\r\nMorvane Tallowick");
}

struct CloseCase {
    bool unsaved;
    bool discard;        // the answer to the question
    bool asked;
    bool closed;
};

void PrintTo(const CloseCase& c, std::ostream* out)
{
    *out << (c.unsaved ? "unsaved" : "saved") << (c.discard ? ", discard" : "");
}

class Closing : public WindowCommands, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, AsksOnlyWhenTextsAreUnsaved)
{
    const CloseCase& c = GetParam();
    ShownWindow();
    if (c.unsaved) QTest::keyClicks(Memo("mmoPas"), "x");
    messages.discard = c.discard;
    Click("BtnClose");
    EXPECT_EQ(!shown.empty() && shown.back().kind == "question", c.asked);
    EXPECT_EQ(window->isVisible(), !c.closed);
}

INSTANTIATE_TEST_SUITE_P(Window, Closing,
                         ::testing::Values(CloseCase{false, false, false, true}, CloseCase{true, false, true, false},
                                           CloseCase{true, true, true, true}));

}  // namespace
}  // namespace scribant::testing

namespace scribant::testing {
namespace {

// Every count 9999 and a table of 1,024 columns: the window shows the texts
// and saves them byte for byte as the engine makes them. The time is
// reported, not asserted.
TEST_F(WindowCommands, LargestInputsShowAndSaveWhole)
{
    columns.answer = {};
    for (int i = 1; i <= 1024; ++i)
        columns.answer.columns.push_back({"Column" + std::to_string(i), i % 2 ? "int" : "varchar"});
    columns.answer.keyColumns = {"Column1"};
    MainWindowInputs inputs;
    for (const char* spin : {"seTLabelNum", "seTEditNum", "seTButtonNum", "seTAdoConNum", "seTAdoQryNum"})
        Find<ui::SpinEdit>(spin)->setText("9999");
    ControlSetInputs& k = inputs.controls;
    k.seTLabelNum = k.seTEditNum = k.seTButtonNum = k.seTAdoConNum = k.seTAdoQryNum = 9999;
    Find<ui::TableGroup>("grpTable")->ShowTableNames({"Wide"});
    Find<QListWidget>("lbTable")->setCurrentRow(0);
    inputs.dataAccess.edtTabName = "Wide";

    const auto start = std::chrono::steady_clock::now();
    Click("btnUpdateCode");
    const auto generated = std::chrono::steady_clock::now();
    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(dir.path()));
    Click("btnSaveFile");
    const auto saved = std::chrono::steady_clock::now();
    RecordProperty("generate_and_show_ms", static_cast<int>((generated - start) / std::chrono::milliseconds(1)));
    RecordProperty("save_ms", static_cast<int>((saved - generated) / std::chrono::milliseconds(1)));
    ASSERT_EQ(shown.size(), 1u) << "only the save confirmation";

    const ProjectTexts expected = EngineTexts(inputs, &columns);
    const std::string files[] = {ReadFile(dir.path() + "Project1.dpr"), ReadFile(dir.path() + "Unit1.pas"),
                                 ReadFile(dir.path() + "Unit1.dfm")};
    EXPECT_TRUE(files[0] == expected.program);
    EXPECT_TRUE(files[1] == expected.unit) << files[1].size() << " bytes, expected " << expected.unit.size();
    EXPECT_TRUE(files[2] == expected.form) << files[2].size() << " bytes, expected " << expected.form.size();
    EXPECT_GT(expected.form.size(), 4000000u);
    EXPECT_TRUE(MemoTexts() == Shown(expected)) << "the memos show the engine's lines";
}

}  // namespace
}  // namespace scribant::testing
