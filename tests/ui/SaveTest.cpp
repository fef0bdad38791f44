// Saving from the window: one question before differing files are replaced,
// and a refusal that leaves files, tabs and markers as they were.
#include <QPlainTextEdit>

#include "generate/SavePlan.h"
#include "tests/support/SaveCases.h"
#include "tests/ui/WindowFixture.h"
#include "ui/QtText.h"

namespace scribant::testing {
namespace {

const QStringList kMarked = {"Project1.dpr *", "Unit1.pas *", "Unit1.dfm *"};
const QStringList kUnmarked = {"Project1.dpr", "Unit1.pas", "Unit1.dfm"};

class WindowSave : public WindowTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    // The texts a generate with the window's values at start gives.
    CodeTabs GeneratedTexts()
    {
        SessionState state;
        InitSession(state, dir.path());
        GeneratedProject generated;
        actGenCodeExecute(state, {}, generated, nullptr);
        return generated.tabs;
    }
    QStringList MemoTexts()
    {
        QStringList texts;
        for (const char* name : {"mmoDpr", "mmoPas", "mmoDfm"}) texts << Find<QPlainTextEdit>(name)->toPlainText();
        return texts;
    }
};

TEST_P(WindowSave, AsksOnceAndKeepsBackups)
{
    const SaveCase& c = GetParam();
    SaveCaseDir files(dir.path(), GeneratedTexts());
    files.Arrange(c);
    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(files.Out()));
    Click("btnUpdateCode");
    const QStringList generated = MemoTexts();
    messages.replace = c.answer;
    Click("btnSaveFile");

    std::vector<std::string> kinds;
    for (const auto& box : shown) kinds.push_back(box.kind);
    const bool agreed = c.asked.empty() || c.answer;
    std::vector<std::string> expected;
    if (!c.asked.empty()) expected.push_back("replace question");
    if (agreed) expected.push_back(c.errorFile.empty() ? "information" : "error");
    ASSERT_EQ(kinds, expected);
    if (!c.asked.empty()) {
        for (const std::string& path : files.Paths(c.asked)) EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(path)));
    }
    if (!c.errorFile.empty()) {
        EXPECT_EQ(shown.back().text, QString::fromStdString("Cannot create file " + files.Out() + c.errorFile + "."));
    }
    EXPECT_EQ(CodeTabCaptions(), agreed && c.errorFile.empty() ? kUnmarked : kMarked);
    EXPECT_EQ(MemoTexts(), generated);
    files.ExpectOutcome(c);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowSave, ::testing::ValuesIn(SaveCases()));

}  // namespace
}  // namespace scribant::testing
