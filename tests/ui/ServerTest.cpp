// The whole desktop path against the TDS test server: connect, choose the
// Staff table, generate and save, then check the project compiles.
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/CodePage.h"
#include "dataaccess/DataAccessStage.h"

#include "db/DatabaseLink.h"
#include "db/LinkDefaults.h"
#include "db/LinkFile.h"
#include "dataaccess/DataAccessStage.h"
#include "generate/Generate.h"
#include "tests/fpc/FpcCheck.h"
#include "tests/tdsserver/TdsTestServer.h"
#include "tests/ui/WindowFixture.h"
#include "ui/EngineTexts.h"
#include "ui/SpinEdit.h"

namespace scribant::testing {
namespace {

class WindowWithServer : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Serve("staff.sql");
    }
    // A fresh server of the catalogue and `fixture`, and a window linked to it.
    void Serve(const char* fixture)
    {
        tds::ServerOptions options;
        options.fixtureSql = {tds::LoadFixture("catalogue.sql"), tds::LoadFixture(fixture)};
        server = std::make_unique<tds::TdsTestServer>(options);
        server->Start();
        WriteLinkFile(Fp(DataPath("DbLink.udl")),
                      ParseInitString("Provider=SQLOLEDB.1;Data Source=127.0.0.1," + std::to_string(server->Port()) +
                                      ";Initial Catalog=Staff;User ID=sa;Password=Secret#1"));
        window = std::make_unique<ui::MainWindow>(
            ui::MainWindowOptions{Fp(dir.path()), &messages, &linkEditor, nullptr, DatabaseTimeouts{10, 5}});
    }
    void Step(const char* spin, int steps) { Find<ui::SpinEdit>(spin)->stepBy(steps); }
    // Chooses each table of the list in turn, generates, and compares the
    // texts shown with the engine's.
    void GenerateEveryTable(QListWidget& list);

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
    EXPECT_NE(project.pas.find("  ExeSql := Format(voSql_UpdateStaff, [ID, SqlNullText(Name), SqlNullFloat(Pay), QuotedStr(SID)]);\r\n"),
              std::string::npos);
    FpcCheckResult check = CheckDelphiProject(project);
    EXPECT_TRUE(check.ok) << check.log;
}

// Every table of Northwind and pubs, chosen in the list and generated in the
// window with no components asked for, shows the project the engine
// generates from the same catalogue (the round-trip tests compile and run
// each table's project).
TEST_F(WindowWithServer, EverySampleTableShowsTheEnginesProject)
{
    for (const auto& [fixture, tables] : {std::pair{"northwind.sql", 13}, std::pair{"pubs.sql", 11}}) {
        Serve(fixture);
        Click("btnLinkDB");
        auto* list = Find<QListWidget>("lbTable");
        ASSERT_EQ(list->count(), tables) << (shown.empty() ? "" : shown[0].text.toStdString());
        GenerateEveryTable(*list);
    }
}

void WindowWithServer::GenerateEveryTable(QListWidget& list)
{
    ProjectTexts templates;
    LoadTemplates(Fp(DataPath("")), OutputProfile::Delphi7, templates);
    DatabaseLink link;
    link.Open(Fp(DataPath("DbLink.udl")));
    LinkedColumns columns(link, true);
    for (int row = 0; row < list.count(); ++row) {
        list.setCurrentRow(row);
        Click("btnUpdateCode");
        const std::string table = list.item(row)->text().toStdString();
        // A table without a key is generated with a note saying what it lacks.
        if (shown.size() == 1 && shown[0].kind == "information" &&
            shown[0].text == ui::Translated(KeylessNotice(Utf8ToCodePage(table))))
            shown.clear();
        ASSERT_TRUE(shown.empty()) << table << ": " << shown[0].text.toStdString();
        MainWindowInputs inputs;
        inputs.dataAccess.edtTabName = Utf8ToCodePage(table);
        inputs.connection = ConnectionDefaultsFromFile(Fp(DataPath("DbLink.udl")));
        const ProjectTexts engine = Generate(inputs, templates, ReadChosenTable(inputs.dataAccess, &columns)).texts;
        // The tabs show the texts with their lines ended by LF alone.
        const auto memo = [this](const char* name) {
            return Utf8ToCodePage(Find<QPlainTextEdit>(name)->toPlainText().toStdString());
        };
        const auto shown = [](std::string text) {
            std::erase(text, '\r');
            return text;
        };
        EXPECT_EQ(memo("mmoDpr"), shown(engine.program)) << table;
        EXPECT_EQ(memo("mmoPas"), shown(engine.unit)) << table;
        EXPECT_EQ(memo("mmoDfm"), shown(engine.form)) << table;
    }
}

}  // namespace
}  // namespace scribant::testing
