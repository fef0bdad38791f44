// FormCreate: the session's values in the caption, the path and the four
// names; every other control at its layout value.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "tests/support/TestText.h"
#include "tests/ui/WindowFixture.h"
#include "ui/SpinEdit.h"

namespace scribant::testing {
namespace {

// One start of the window: the settings file it finds, if there is one, and what it must then
// show.
struct StartCase {
    const char* settingsFile;  // UTF-8; empty for none
    const char* title;
    const char* savePath;      // "" for AppDir
    // Compared by index with nameEdits in the test, so both must keep the same order.
    const char* names[4];      // project, unit, form, caption
};

// The second row sets each value the test reads. Its FormClass and FormName differ on purpose: the
// form edit must show frmMain, and TOther must turn up in none of the four names.
const StartCase kStartCases[] = {
    {"", "Morvane Delphi Scribant V1.0", "", {"Project1", "Unit1", "Form1", "Form1"}},
    {"[SYSTEM]\r\nTitle=代码生成器\r\nFileSavePath=/srv/代码/\r\nPrgName=Demo\r\nUnitName=uMain\r\n"
     "FormClass=TOther\r\nFormName=frmMain\r\nFormCaption=员工信息\r\n",
     "代码生成器", "/srv/代码/", {"Demo", "uMain", "frmMain", "员工信息"}},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter, in place of a dump of the struct's bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << (*c.settingsFile ? "settings file" : "no settings file"); }

class Startup : public WindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Startup, ShowsTheSettingsOrTheValuesAtStart)
{
    const StartCase& c = GetParam();
    // The file has to be in place before Window() is called, because its values are expected from
    // the start. An empty string writes no file, which gives the first row its defaults.
    if (*c.settingsFile) WriteFile(DataPath("sbset.ini"), Cp(c.settingsFile));
    ui::MainWindow& w = Window();
    // Qt reads a const char* compared with a QString as UTF-8, so the Chinese literals can stand
    // here unconverted.
    EXPECT_EQ(w.windowTitle(), c.title);
    EXPECT_EQ(QApplication::applicationDisplayName(), c.title);
    EXPECT_EQ(QApplication::applicationName(), c.title);
    // The test directory is known only at run time, so the table leaves the path empty and it is
    // filled in here.
    const QString savePath = *c.savePath ? QString::fromUtf8(c.savePath) : QString::fromStdString(dir.path());
    EXPECT_EQ(Find<QLineEdit>("edtFileSavePath")->text(), savePath);
    const char* nameEdits[] = {"edtPrgName", "edtUnitName", "edtFormName", "edtFormCaption"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find<QLineEdit>(nameEdits[i])->text(), c.names[i]) << nameEdits[i];
}

INSTANTIATE_TEST_SUITE_P(Window, Startup, ::testing::ValuesIn(kStartCases));

TEST_F(WindowTest, OtherControlsStartAtTheirLayoutValues)
{
    const std::pair<const char*, const char*> edits[] = {
        {"edtAddUseGlobal", ""}, {"edtAddUseLocal", ""}, {"edtLabelCaption", "Param"}, {"edtEdtAppend", "Info"},
        {"edtBtnAppend", "Set"}, {"edtBtnCaption", "设置"},   {"edtAdoConName", ""},       {"edtAdoQryName", ""},
        {"edtFuncQryName", "qry1"}, {"edtFuncConName", "con1"}, {"edtTabName", ""},
    };
    for (const auto& [name, text] : edits) EXPECT_EQ(Find<QLineEdit>(name)->text(), text) << name;
    // The table name comes from the row chosen in lbTable, not from typing.
    EXPECT_TRUE(Find<QLineEdit>("edtTabName")->isReadOnly());

    const std::pair<const char*, int> spins[] = {
        {"seTLabelNum", 0}, {"seLeft", 50},        {"seTop", 30},        {"seTEditNum", 0},
        {"seTEditLeftAdd", 100}, {"seTButtonNum", 0}, {"seTAdoConNum", 0}, {"seTAdoQryNum", 0},
    };
    for (const auto& [name, value] : spins) {
        EXPECT_EQ(Find<ui::SpinEdit>(name)->value(), value) << name;
        // The value alone would not do: a spin edit that is empty or holds "-" also reads 0, so
        // the text must be checked to tell these from a real "0".
        EXPECT_EQ(Find<ui::SpinEdit>(name)->text(), QString::number(value)) << name;
    }

    auto* pgc1 = Find<QTabWidget>("pgc1");
    QStringList captions;
    for (int tab = 0; tab < pgc1->count(); ++tab) captions << pgc1->tabText(tab);
    // The last three captions are placeholders that give way to file names such as Unit1.pas once
    // code is generated.
    EXPECT_EQ(captions, QStringList({"工程设置(&P)", "控件设置(&C)", "数据库设置(&D)", ".Dpr", ".Pas", ".Dfm"}));
    EXPECT_EQ(pgc1->currentIndex(), 0);
    // Linking to a database replaces this title with one that holds the table count.
    EXPECT_EQ(Find<QGroupBox>("grpTable")->title(), "数据表列表");
    EXPECT_EQ(Find<QListWidget>("lbTable")->count(), 0);
    EXPECT_TRUE(Find<QRadioButton>("rbMsSql")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("rbRecordOne")->isChecked());
    for (const char* memo : {"mmoDpr", "mmoPas", "mmoDfm"}) EXPECT_TRUE(Find<QPlainTextEdit>(memo)->toPlainText().isEmpty());
}

TEST_F(WindowTest, ButtonsKeepTheirCaptionsAndPressNothingOnEnter)
{
    // The & before a letter makes it the button's Alt key and is part of what text() returns.
    const std::pair<const char*, const char*> buttons[] = {
        {"btnSaveFile", "保存代码(&S)"},      {"btnUpdateCode", "生成代码(&G)"}, {"btnLinkDB", "连接数据库(&L)"},
        {"btnDBLinkSet", "数据库连接设置(&K)"}, {"BtnClose", "关闭(&C)"},         {"btnHelp", "帮助(&H)"},
    };
    for (const auto& [name, caption] : buttons) {
        auto* button = Find<QPushButton>(name);
        EXPECT_EQ(button->text(), caption) << name;
        // In a dialog either flag would let Enter press the button, so both must be off.
        EXPECT_FALSE(button->autoDefault() || button->isDefault()) << name;
    }
}

TEST_F(WindowTest, ActionsCarryTheirCaptions)
{
    const std::pair<const char*, const char*> actions[] = {
        {"actGenCode", "生成代码"},  {"actSaveFile", "保存文件"}, {"actDBLinkSet", "数据库连接设置"},
        {"actPrgSet", "设置"},       {"actLinkDB", "连接数据库"}, {"actInit", "初始化设置"},
        {"actCodeWinStatus", "actCodeWinStatus"},
        {"actCodeSaved", "actCodeSaved"},
    };
    for (const auto& [name, text] : actions) {
        auto* action = Find<QAction>(name);
        // Stops the test here, since the next line dereferences the pointer.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), text) << name;
        EXPECT_TRUE(action->shortcut().isEmpty()) << name;
    }
}

TEST_F(WindowTest, RecordPictureIsDrawnUnscaledWithItsTooltip)
{
    auto* image = Find<QLabel>("imgRecordOne");
    // With scaling off and the alignment at the top left, the label draws the picture at its own
    // size from that corner, even if the label is larger.
    EXPECT_EQ(image->pixmap().size(), QSize(100, 98));
    EXPECT_FALSE(image->hasScaledContents());
    EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(image->toolTip(), "单记录模式");
}

}  // namespace
}  // namespace scribant::testing
