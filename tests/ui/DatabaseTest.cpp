// The database tab: connecting, the link editor, choosing a table, and the
// two radio buttons.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QRadioButton>

#include "db/LinkFile.h"
#include "tests/support/TestText.h"
#include "tests/ui/WindowFixture.h"
#include "ui/TableGroup.h"

namespace scribant::testing {
namespace {

class WindowDatabase : public WindowTest {
protected:
    QString GroupCaption() { return Find<QGroupBox>("grpTable")->title(); }
    QListWidget* List() { return Find<QListWidget>("lbTable"); }
    QString ChosenTable() { return Find<QLineEdit>("edtTabName")->text(); }
    void ShowTables() { Find<ui::TableGroup>("grpTable")->ShowTableNames({"Alpha", "Beta", Cp("员工")}); }
};

struct FailedConnectCase {
    const char* name;
    const char* fileBytes;   // written as they are; nullptr: none
    const char* initString;  // written as a link file; nullptr: none
};

// Nothing listens on port 1 of this machine, so that login is refused at once.
const FailedConnectCase kFailedConnects[] = {
    {"MissingLinkFile", nullptr, nullptr},
    {"MalformedLinkFile", "not a link file", nullptr},
    {"ServerRefuses", nullptr, "Provider=SQLOLEDB.1;Data Source=127.0.0.1,1;User ID=sa;Password=secret"},
};

void PrintTo(const FailedConnectCase& c, std::ostream* out) { *out << c.name; }

class FailedConnect : public WindowDatabase, public ::testing::WithParamInterface<FailedConnectCase> {};

// "连接失败", then the link editor, then the count of the tables listed.
TEST_P(FailedConnect, ReportsThenOpensTheLinkEditor)
{
    const FailedConnectCase& c = GetParam();
    const std::string linkPath = DataPath("DbLink.udl");
    if (c.fileBytes) WriteFile(linkPath, c.fileBytes);
    if (c.initString) WriteLinkFile(Fp(linkPath), ParseInitString(c.initString));
    Click("btnLinkDB");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, "information");
    EXPECT_EQ(shown[0].text, "连接失败");
    EXPECT_EQ(shown[1].kind, "link editor");
    EXPECT_EQ(shown[1].text.toStdString(), linkPath);
    EXPECT_EQ(GroupCaption(), "数据表数 [ 0 ]");
    EXPECT_EQ(List()->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, FailedConnect, ::testing::ValuesIn(kFailedConnects),
                         [](const auto& info) { return std::string(info.param.name); });

// The tables listed before stay listed, and the chosen one stays chosen.
TEST_F(WindowDatabase, FailedConnectKeepsTheListAndTheChosenTable)
{
    ShowTables();
    List()->setCurrentRow(1);
    Click("btnLinkDB");
    EXPECT_EQ(List()->count(), 3);
    EXPECT_EQ(ChosenTable(), "Beta");
}

TEST_F(WindowDatabase, LinkSettingsButtonOnlyOpensTheEditor)
{
    Click("btnDBLinkSet");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "link editor");
    EXPECT_EQ(GroupCaption(), "数据表列表");
}

// A selection by mouse or arrow keys puts the table's name into the table
// field; filling the list selects nothing.
TEST_F(WindowDatabase, SelectingATableChoosesIt)
{
    ShownWindow();
    ShowTables();
    EXPECT_EQ(ChosenTable(), "");
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    const QRect third = List()->visualItemRect(List()->item(2));
    EXPECT_EQ(third.height(), 12);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(ChosenTable(), "员工");
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(ChosenTable(), "Beta");
}

// The table-buttons box is off at first; checked, a generate gives the
// chosen table's buttons, and the settings file keeps the choice for the
// next window.
TEST_F(WindowDatabase, TableButtonsAreAskedForAndRemembered)
{
    ShownWindow();
    Find<QTabWidget>("pgc1")->setCurrentIndex(2);
    auto* box = Find<QCheckBox>("cbTableButtons");
    EXPECT_FALSE(box->isChecked());
    ShowTables();
    List()->setCurrentRow(0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    Click("btnUpdateCode");
    ASSERT_TRUE(shown.empty()) << shown[0].text.toStdString();
    EXPECT_NE(Find<QPlainTextEdit>("mmoPas")->toPlainText().indexOf("procedure btnShowAlphaClick(Sender: TObject);"), -1);
    EXPECT_NE(ReadFile(DataPath("sbset.ini")).find("TableButtons=1\r\n"), std::string::npos);

    window.reset();
    EXPECT_TRUE(Find<QCheckBox>("cbTableButtons")->isChecked());
}

// Each radio button is the only choice of its group: neither a click nor
// Space unchecks it, also after the other one was used.
TEST_F(WindowDatabase, RadioButtonsStayChecked)
{
    ShownWindow();
    Find<QTabWidget>("pgc1")->setCurrentIndex(2);
    for (const char* name : {"rbRecordOne", "rbMsSql", "rbRecordOne"}) {
        auto* radio = Find<QRadioButton>(name);
        QTest::mouseClick(radio, Qt::LeftButton);
        EXPECT_TRUE(radio->isChecked()) << name << " clicked";
        radio->setFocus();
        QTest::keyClick(radio, Qt::Key_Space);
        EXPECT_TRUE(radio->isChecked()) << name << " after Space";
    }
    EXPECT_TRUE(Find<QRadioButton>("rbMsSql")->isChecked());
}

// Tab and Shift+Tab stop on rbRecordOne after rbMsSql had the focus.
TEST_F(WindowDatabase, TabStopsOnTheModeButton)
{
    ShownWindow();
    Find<QTabWidget>("pgc1")->setCurrentIndex(2);
    Find<QWidget>("rbMsSql")->setFocus();
    QStringList walked;
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, QStringList({"rbRecordOne", "edtFuncQryName", "rbRecordOne", "rbMsSql"}));
}

}  // namespace
}  // namespace scribant::testing
