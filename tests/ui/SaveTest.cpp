// Saving from the window: one question before differing files are replaced,
// and a refusal that leaves files, tabs and markers as they were.
#include <QComboBox>
#include <QPlainTextEdit>

#include "core/CodePage.h"
#include "generate/SavePlan.h"
#include "tests/support/SaveCases.h"
#include "tests/ui/WindowFixture.h"
#include "ui/EngineTexts.h"
#include "ui/QtText.h"
#include "ui/SpinEdit.h"

namespace scribant::testing {
namespace {

const QStringList kMarked = {"Project1.dpr *", "Unit1.pas *", "Unit1.dfm *"};
const QStringList kUnmarked = {"Project1.dpr", "Unit1.pas", "Unit1.dfm"};

class WindowSave : public WindowTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    // The texts a generate with the window's values at start gives.
    ProjectTexts GeneratedTexts()
    {
        SessionState state;
        InitSession(state, testing::Fp(dir.path()));
        GeneratedProject generated;
        actGenCodeExecute(state, {}, generated, nullptr);
        return generated.texts;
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
        EXPECT_EQ(shown.back().text, QString::fromStdString("无法创建文件 " + files.Out() + c.errorFile + "."));
    }
    EXPECT_EQ(CodeTabCaptions(), agreed && c.errorFile.empty() ? kUnmarked : kMarked);
    EXPECT_EQ(MemoTexts(), generated);
    files.ExpectOutcome(c);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowSave, ::testing::ValuesIn(SaveCases()));


// Saves a generated project into out/, lets the user edit one of its files,
// then asks for one more label, generates again and saves, answering the
// merge question with Merge.
class WindowRegenerate : public WindowTest {
protected:
    void SaveEditAndRegenerate(const std::string& file, const std::string& before, const std::string& edit)
    {
        MakeDir(out);
        Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(out));
        Click("btnUpdateCode");
        Click("btnSaveFile");
        edited = ReadFile(out + file);
        edited.insert(edited.find(before), edit);
        WriteFile(out + file, edited);

        Find<ui::SpinEdit>("seTLabelNum")->stepBy(1);
        Click("btnUpdateCode");
        shown.clear();
        messages.merge = SaveChoice::Merge;
        Click("btnSaveFile");
    }
    const std::string out = dir.path() + "out/";
    std::string edited;  // the file as the user left it
};

// Generating again after the user edited the saved unit offers merging; the
// merge keeps the edit beside the new label, and the tabs show the merged
// text as saved.
TEST_F(WindowRegenerate, OffersMergingAndShowsTheMergedTexts)
{
    SaveEditAndRegenerate("Unit1.pas", "\r\n  public", "\r\n    FShown: Integer;");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, "merge question");
    EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(out + "Unit1.pas（可合并）")));
    EXPECT_TRUE(shown[1].text.endsWith(QString::fromStdString("已合并您的修改：" + out + "Unit1.pas")));
    const std::string merged = ReadFile(out + "Unit1.pas");
    EXPECT_NE(merged.find("    FShown: Integer;"), std::string::npos);
    EXPECT_NE(merged.find("    lbl1: TLabel;"), std::string::npos);
    EXPECT_EQ(Find<QPlainTextEdit>("mmoPas")->toPlainText(), ui::FromCodePage(merged).replace("\r\n", "\n"));
    EXPECT_EQ(ReadFile(out + "Unit1.~pas"), edited);
}

// After a merge with a conflict the tab shows the markers; the user resolves
// them there and saves: the file gets the resolution, not a merge of it.
TEST_F(WindowRegenerate, AConflictResolvedInTheTabIsSavedAsResolved)
{
    MakeDir(out);
    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(out));
    Click("btnUpdateCode");
    Click("btnSaveFile");
    std::string form = ReadFile(out + "Unit1.dfm");
    form.replace(form.find("Caption = 'Form1'"), 17, "Caption = 'Mine'");
    WriteFile(out + "Unit1.dfm", form);
    Find<QLineEdit>("edtFormCaption")->setText("Theirs");
    Click("btnUpdateCode");
    messages.merge = SaveChoice::Merge;
    Click("btnSaveFile");
    ASSERT_NE(ReadFile(out + "Unit1.dfm").find("<<<<<<< Unit1.dfm (yours)"), std::string::npos);

    auto* memo = Find<QPlainTextEdit>("mmoDfm");
    QString resolved = memo->toPlainText();
    const qsizetype from = resolved.indexOf("<<<<<<<"), to = resolved.indexOf("\n", resolved.indexOf(">>>>>>>"));
    ASSERT_GE(from, 0);
    resolved.replace(from, to + 1 - from, "  Caption = 'Both'\n");
    memo->setPlainText(resolved);
    shown.clear();
    messages.replace = true;
    Click("btnSaveFile");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, "replace question");  // the tab is the user's own text: nothing to merge
    const std::string saved = ReadFile(out + "Unit1.dfm");
    EXPECT_EQ(saved.find("<<<<<<<"), std::string::npos) << saved;
    EXPECT_EQ(ui::FromCodePage(saved).replace("\r\n", "\n"), resolved);
}

// The Lazarus project file, which no tab shows, keeps its merge too: saving
// again asks nothing.
TEST_F(WindowRegenerate, MergedLazarusProjectFileIsKeptForTheNextSave)
{
    auto* profile = Find<QComboBox>("cbProfile");
    profile->setCurrentIndex(profile->findText("Lazarus (Linux)"));
    SaveEditAndRegenerate("Project1.lpi", "</CONFIG>", "<!-- mine -->\n");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, "merge question");
    EXPECT_NE(ReadFile(out + "Project1.lpi").find("<!-- mine -->"), std::string::npos);

    shown.clear();
    Click("btnSaveFile");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "information");
    EXPECT_NE(ReadFile(out + "Project1.lpi").find("<!-- mine -->"), std::string::npos);
}

// The window words the question and the confirmation itself, so a merge's
// outcome is shown in the user's language.
TEST(SaveTexts, QuestionNamesTheMergeableFilesAndConfirmationNamesEachConflict)
{
    const std::unique_ptr<QTranslator> chinese = ui::LoadTranslation("zh_CN.UTF-8");
    ASSERT_TRUE(chinese);
    QCoreApplication::installTranslator(chinese.get());
    SavePlan plan;
    for (const char* path : {"/out/Project1.dpr", "/out/Unit1.pas", "/out/Unit1.dfm"})
        plan.targets.push_back({Fp(path), CodePageFileText(), TargetState::Differs, std::nullopt, std::nullopt,
                                std::nullopt, std::nullopt});
    plan.targets[0].state = TargetState::Same;
    EXPECT_EQ(ui::ReplaceQuestionText(plan), QStringLiteral("下列文件已存在，内容与生成的代码不同：\r\n/out/Unit1.pas\r\n"
                                                            "/out/Unit1.dfm\r\n替换这些文件吗？原文件将保存为 Unit1.~pas、Unit1.~dfm。"));
    plan.targets[1].base = CodePageFileText();
    plan.targets[2].base = CodePageFileText();
    EXPECT_EQ(ui::ReplaceQuestionText(plan),
              QStringLiteral("下列文件已存在，内容与生成的代码不同：\r\n/out/Unit1.pas（可合并）\r\n/out/Unit1.dfm（可合并）"
                             "\r\n替换这些文件吗？原文件将保存为 Unit1.~pas、Unit1.~dfm。"));

    const SaveOutcome outcome{Message(MessageId::CodeSaved, {"/out/Unit1.pas\r\n/out/Unit1.dfm"}),
                              {{0, Fp("/out/Project1.dpr"), "", {}, false},
                               {1, Fp("/out/Unit1.pas"), "", {}, true},
                               {2, Fp("/out/Unit1.dfm"), "", {"Form1.Caption", "edtName.Left"}, true}}};
    EXPECT_EQ(ui::SaveConfirmationText(outcome),
              QStringLiteral("代码保存成功\r\n/out/Unit1.pas\r\n/out/Unit1.dfm\r\n已合并您的修改：/out/Unit1.pas\r\n"
                             "合并有 2 处冲突，见文件中的冲突标记：/out/Unit1.dfm（Form1.Caption、edtName.Left）"));
}

}  // namespace
}  // namespace scribant::testing
