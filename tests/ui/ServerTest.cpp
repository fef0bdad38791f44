// The whole desktop path against the TDS test server: connect, choose the
// Staff table, generate and save, then check the project compiles.
#include <QGroupBox>
#include <QListWidget>

#include "db/LinkFile.h"
#include "tests/fpc/FpcCheck.h"
#include "tests/tdsserver/TdsTestServer.h"
#include "tests/ui/WindowFixture.h"
#include "ui/SpinEdit.h"

namespace scribant::testing {
namespace {

class WindowWithServer : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        tds::ServerOptions options;
        options.fixtureSql = {tds::LoadFixture("catalogue.sql"), tds::LoadFixture("staff.sql")};
        server = std::make_unique<tds::TdsTestServer>(options);
        server->Start();
        WriteLinkFile(DataPath("DbLink.udl"),
                      ParseInitString("Provider=SQLOLEDB.1;Data Source=127.0.0.1," + std::to_string(server->Port()) +
                                      ";Initial Catalog=Staff;User ID=sa;Password=Secret#1"));
        window = std::make_unique<ui::MainWindow>(
            ui::MainWindowOptions{dir.path(), &messages, &linkEditor, nullptr, DatabaseTimeouts{10, 5}});
    }
    void Step(const char* spin, int steps) { Find<ui::SpinEdit>(spin)->stepBy(steps); }

    std::unique_ptr<tds::TdsTestServer> server;
};

TEST_F(WindowWithServer, GeneratesAndSavesTheStaffTable)
{
    Click("btnLinkDB");
    auto* list = Find<QListWidget>("lbTable");
    ASSERT_EQ(list->count(), 5) << (shown.empty() ? "" : shown[0].text.toStdString());
    EXPECT_EQ(Find<QGroupBox>("grpTable")->title(), "数据表数 [ 5 ]");
    list->setCurrentRow(2);
    ASSERT_EQ(Find<QLineEdit>("edtTabName")->text(), "Staff");

    Step("seTAdoConNum", 1);
    Step("seTAdoQryNum", 1);
    Click("btnUpdateCode");
    ASSERT_TRUE(shown.empty()) << shown[0].text.toStdString();

    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(dir.path()));
    Click("btnSaveFile");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "information");
    EXPECT_EQ(CodeTabCaptions(), (QStringList{"Project1.dpr", "Unit1.pas", "Unit1.dfm"}));

    DelphiProject project{"Project1", "Unit1", ReadFile(dir.path() + "Project1.dpr"), ReadFile(dir.path() + "Unit1.pas"),
                          ReadFile(dir.path() + "Unit1.dfm")};
    EXPECT_NE(project.pas.find("  ExeSql := Format(voSql_UpdateStaff, [ID, QuotedStr(Name), SqlFloat(Pay), QuotedStr(SID)]);\r\n"),
              std::string::npos);
    FpcCheckResult check = CheckDelphiProject(project);
    EXPECT_TRUE(check.ok) << check.log;
}

}  // namespace
}  // namespace scribant::testing
