// The window's merge through the whole regenerate: a table's project with its
// buttons generated and saved, edited as the IDE edits it, then generated
// again after the table changed and saved with 合并.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "generate/FileText.h"
#include "tests/fpc/FormRestream.h"
#include "tests/support/ButtonHandlers.h"
#include "tests/support/SavedProjectEdits.h"
#include "tests/ui/WindowFixture.h"
#include "ui/MemoText.h"
#include "ui/SpinEdit.h"
#include "ui/TableGroup.h"

namespace scribant::testing {
namespace {

struct ProfileCase {
    const char* name;
    OutputProfile profile;
    const char* choice;          // in the profile list
    QStringList tabs;            // the files the tabs show, in order
    const char* hiredParameter;  // how the insert passes the new column to the server
};

void PrintTo(const ProfileCase& c, std::ostream* out) { *out << c.name; }

const ProfileCase kProfiles[] = {
    {"Delphi", OutputProfile::Delphi7, "Delphi 7", {"Project1.dpr", "Unit1.pas", "Unit1.dfm"},
     "Format(voSql_InsertStaff, [ID, QuotedStr(Name), QuotedStr(Hired)])"},
    {"Lazarus", OutputProfile::Lazarus, "Lazarus (Linux)", {"Project1.lpr", "Unit1.pas", "Unit1.lfm"},
     "qry1.ParamByName('Hired').AsString := Hired;"},
};

class WindowMergeScenario : public WindowTest, public ::testing::WithParamInterface<ProfileCase> {
protected:
    // Staff chosen in the list, with a connection, a query and the table's
    // buttons, to be saved into out/.
    void EnterStaff()
    {
        auto* profile = Find<QComboBox>("cbProfile");
        profile->setCurrentIndex(profile->findText(GetParam().choice));
        Find<ui::SpinEdit>("seTAdoConNum")->stepBy(1);
        Find<ui::SpinEdit>("seTAdoQryNum")->stepBy(1);
        Find<QCheckBox>("cbTableButtons")->setChecked(true);
        Find<ui::TableGroup>("grpTable")->ShowTableNames({"Staff"});
        Find<QListWidget>("lbTable")->setCurrentRow(0);
        MakeDir(out);
        Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(out));
    }

    void Generate(std::vector<Column> staff)
    {
        columns.answer = {std::move(staff), {"ID"}};
        shown.clear();
        Click("btnUpdateCode");
        ASSERT_TRUE(shown.empty()) << shown[0].text.toStdString();
    }

    // The kinds of the boxes a save showed.
    std::vector<std::string> Save()
    {
        shown.clear();
        Click("btnSaveFile");
        std::vector<std::string> kinds;
        for (const Shown& box : shown) kinds.push_back(box.kind);
        return kinds;
    }

    // The form as the IDE first re-saves it. Delphi's goes through Free
    // Pascal's component streaming; the LCL's needs a Lazarus build, which
    // the Lazarus tests make, so a Lazarus form is edited as generated.
    void ResaveAsTheIde()
    {
        if (GetParam().profile != OutputProfile::Delphi7) return;
        const FpcRunResult restreamed = RestreamedByFreePascal(
            {"Project1", "Unit1", ReadFile(out + "Project1.dpr"), edits.Unit(), edits.Form()});
        ASSERT_TRUE(restreamed.ok) << restreamed.log;
        ASSERT_NE(restreamed.output.find("TabOrder = "), std::string::npos) << restreamed.output;
        edits.ResaveTheForm([&](const std::string&) { return restreamed.output; });
    }

    // The saved files as engine text, which the tabs hold.
    std::vector<std::string> SavedTexts()
    {
        std::vector<std::string> texts;
        for (const QString& file : GetParam().tabs)
            texts.push_back(EngineTextOf(FileTextOf(GetParam().profile, ReadFile(out + file.toStdString()))));
        return texts;
    }
    std::vector<std::string> TabTexts()
    {
        std::vector<std::string> texts;
        for (const char* name : {"mmoDpr", "mmoPas", "mmoDfm"})
            texts.push_back(ui::CodePageFromMemo(*Find<QPlainTextEdit>(name)->document()));
        return texts;
    }

    const std::string out = dir.path() + "out/";
    SavedProjectEdits edits{out, GetParam().profile};
};

// The user's work and the table's change both arrive, with no conflict; the
// tabs show the files as saved, unmarked, and saving again asks nothing.
TEST_P(WindowMergeScenario, MergeKeepsTheUsersWorkAcrossATableChange)
{
    EnterStaff();
    Generate(StaffColumns());
    ASSERT_EQ(Save(), std::vector<std::string>{"information"});
    ResaveAsTheIde();
    edits.EditInTheDesigner();

    Generate(SavedProjectEdits::StaffWithoutPay({{"Hired", "datetime"}}));
    messages.merge = SaveChoice::Merge;
    ASSERT_EQ(Save(), (std::vector<std::string>{"merge question", "information"}));
    for (const QString& file : {GetParam().tabs[1], GetParam().tabs[2]})
        EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(out) + file + QStringLiteral("（可合并）"))) << file.toStdString();
    EXPECT_EQ(shown[1].text.indexOf(QStringLiteral("冲突")), -1) << shown[1].text.toStdString();

    edits.ExpectTheDesignerEdits();
    const std::string unit = edits.Unit(), form = edits.Form();
    for (const char* added : {"    edtHired: TEdit;", "function InsertStaff(const ID: Integer; Name: string; Hired: string)",
                              "insert into Staff(ID, Name, Hired)", GetParam().hiredParameter})
        EXPECT_NE(unit.find(added), std::string::npos) << added;
    for (const char* added : {"object edtHired: TEdit", "Caption = 'Hired'"})
        EXPECT_NE(form.find(added), std::string::npos) << added;
    EXPECT_EQ(unit.find("Pay"), std::string::npos) << unit;
    EXPECT_EQ(form.find("Pay"), std::string::npos) << form;
    EXPECT_EQ(EventHandlerFaults(unit, form, "TForm1"), "");

    const std::vector<std::string> saved = SavedTexts();
    for (const std::string& text : saved) EXPECT_EQ(text.find("<<<<<<<"), std::string::npos) << text;
    EXPECT_EQ(TabTexts(), saved);
    EXPECT_EQ(CodeTabCaptions(), GetParam().tabs);

    EXPECT_EQ(Save(), std::vector<std::string>{"information"});
    EXPECT_EQ(SavedTexts(), saved);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowMergeScenario, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scribant::testing
