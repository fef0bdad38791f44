// Generated projects must compile with Free Pascal in Delphi mode, and their
// form files must parse and match the form class's components.
#include <gtest/gtest.h>

#include <optional>

#include "FpcCheck.h"
#include "FormRestream.h"
#include "generate/Commands.h"
#include "tests/core/SessionFixture.h"
#include "tests/support/ButtonHandlers.h"
#include "tests/support/FormLayoutCheck.h"
#include "tests/support/RegenerateScenario.h"
#include "tests/roundtrip/MergedStaffOnServer.h"
#include "tests/support/MergedStaffTrial.h"
#include "tests/tdsserver/TdsTestServer.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/InputSets.h"
#include "tests/support/RealTables.h"
#include "tests/support/ServerTypes.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::ChineseCaptions;
using testing::Counts;
using testing::Cp;

struct ProjectCase {
    std::string name;
    MainWindowInputs inputs;
    std::vector<Column> columns;  // the table's, when the inputs name one; the first is the key
    std::optional<TableColumns> table = {};  // instead of `columns`, a table with its own key
};

void PrintTo(const ProjectCase& c, std::ostream* out) { *out << c.name; }

// The example control set (its query and connection serve the table's methods).
MainWindowInputs WithTable(const std::string& table)
{
    MainWindowInputs inputs = Counts(2, 1, 1, 1, 1);
    inputs.dataAccess.edtTabName = table;
    return inputs;
}

MainWindowInputs OwnNames()
{
    MainWindowInputs inputs = WithTable("Staff");
    inputs.project = {"StaffAdmin", "StaffMain", "frmStaff", "Staff", "StrUtils", "Math"};
    inputs.controls.edtAdoConName = "Main";
    inputs.controls.edtAdoQryName = "Staff";
    inputs.dataAccess = {"Staff", "qryStaff1", "conMain1"};
    return inputs;
}

MainWindowInputs QuestionMarksAndApostrophes()
{
    MainWindowInputs inputs = WithTable("Staff");
    inputs.project.edtFormCaption = "Who's there?";
    inputs.controls.edtLabelCaption = "a?b'c";
    inputs.controls.edtBtnCaption = "'?'";
    return inputs;
}

// Column names no Delphi identifier may carry as they are, and names that
// clash once spelled or folded.
std::vector<Column> AwkwardColumns()
{
    return {{"ID", "int"},          {"id", "int"},        {"SID", "varchar"},        {"type", "varchar"},
            {"First Name", "char"}, {"2020Sales", "money"}, {Cp("姓名"), "nvarchar"}, {"Info1", "int"},
            {"Format", "float"},    {"Result", "real"},   {"O'Brien%", "decimal"},  {"end", "bigint"},
            {"qry1", "int"},        {"First_Name", "text"}, {"a]b", "bit"},          {"ExeSql", "datetime"}};
}

MainWindowInputs AwkwardTable()
{
    MainWindowInputs inputs = Counts(1, 1, 0, 1, 1);  // edtInfo1 is taken by the control set
    inputs.dataAccess.edtTabName = Cp("员工 档案");
    return inputs;
}

// No query or connection placed: generate adds the two the methods use.
MainWindowInputs TableAlone()
{
    MainWindowInputs inputs;
    inputs.dataAccess.edtTabName = "Order Details";
    return inputs;
}

// Sixty columns: the statements and declarations outgrow one literal and one line.
std::vector<Column> SixtyColumns()
{
    std::vector<Column> columns;
    for (int i = 1; i <= 60; ++i) columns.push_back({"Column_" + std::to_string(i), i % 3 ? "varchar" : "float"});
    return columns;
}

std::vector<ProjectCase> Cases()
{
    return {
        {"Defaults", MainWindowInputs{}, {}},
        {"LabelsAlone", Counts(3, 0, 0, 0, 0), {}},
        {"EditsAlone", Counts(0, 3, 0, 0, 0), {}},
        {"ButtonsAlone", Counts(0, 0, 3, 0, 0), {}},
        {"ConnectionsAlone", Counts(0, 0, 0, 3, 0), {}},
        {"QueriesAlone", Counts(0, 0, 0, 0, 3), {}},
        {"AllTogether", Counts(3, 3, 3, 3, 3), {}},
        {"StaffTable", WithTable("Staff"), testing::StaffColumns()},
        {"EveryServerType", WithTable("AllTypes"), testing::EveryServerType()},
        {"OwnNames", OwnNames(), testing::StaffColumns()},
        {"ChineseCaptions", ChineseCaptions(), {}},
        {"QuestionMarksAndApostrophes", QuestionMarksAndApostrophes(), testing::StaffColumns()},
        {"AwkwardNames", AwkwardTable(), AwkwardColumns()},
        {"TableWithoutComponents", TableAlone(), testing::StaffColumns()},
        {"SixtyColumns", WithTable("Wide"), SixtyColumns()},
    };
}

// Real tables' keys, server-filled columns, NULL, bytes and schemas, on a
// form with the example control set.
std::vector<ProjectCase> RealTableCases()
{
    std::vector<ProjectCase> cases;
    for (const testing::RealTable& real : testing::RealTables())
        cases.push_back({testing::TestName(real.name), WithTable(real.name), {}, real.table});
    return cases;
}

// Every case with a table, with the table's buttons too; a table without a
// key and one with a binary key among them.
std::vector<ProjectCase> TableButtonCases()
{
    std::vector<ProjectCase> cases = Cases();
    for (ProjectCase& real : RealTableCases()) cases.push_back(std::move(real));
    cases.push_back({"Keyless", WithTable("Log"), {}, TableColumns{testing::StaffColumns(), {}}});
    std::erase_if(cases, [](const ProjectCase& c) { return c.inputs.dataAccess.edtTabName.empty(); });
    for (ProjectCase& c : cases) c.inputs.dataAccess.cbTableButtons = true;
    return cases;
}

class ProjectGeneration : public testing::SessionTest {
protected:
    testing::DelphiProject Generate(const ProjectCase& c)
    {
        const std::string key = c.columns.empty() ? "" : c.columns.front().name;
        testing::FixedColumns table{c.table.value_or(TableColumns{c.columns, {key}})};
        GeneratedProject generated;
        actGenCodeExecute(state, c.inputs, generated, &table);
        ProjectTexts& tabs = generated.texts;
        return {state.Names.PrgName, state.Names.UnitName, tabs.program, tabs.unit, tabs.form};
    }
};

class GeneratedProject : public ProjectGeneration, public ::testing::WithParamInterface<ProjectCase> {};

TEST_P(GeneratedProject, PassesTheFreePascalChecks)
{
    const testing::FpcCheckResult result = testing::CheckDelphiProject(Generate(GetParam()));
    EXPECT_TRUE(result.ok) << result.log;
}

INSTANTIATE_TEST_SUITE_P(Generated, GeneratedProject, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(RealTables, GeneratedProject, ::testing::ValuesIn(RealTableCases()),
                         [](const auto& info) { return info.param.name; });

// The table-button cases under names of their own (U1/F1, U2/F2, ...), so
// that they pass the Free Pascal checks together, and the events and handlers
// of each agree.
TEST_F(ProjectGeneration, TableButtonsPassTheFreePascalChecksAndEachHasItsHandler)
{
    std::vector<testing::DelphiProject> projects;
    for (ProjectCase c : TableButtonCases()) {
        const std::string number = std::to_string(projects.size() + 1);
        c.inputs.project.edtUnitName = "U" + number;
        c.inputs.project.edtFormName = "F" + number;
        projects.push_back(Generate(c));
        EXPECT_EQ(testing::EventHandlerFaults(projects.back().pas, projects.back().dfm, "TF" + number), "") << c.name;
        EXPECT_NE(projects.back().dfm.find("OnClick = "), std::string::npos) << c.name;
    }
    const testing::FpcCheckResult result = testing::CheckDelphiProjects(projects);
    EXPECT_TRUE(result.ok) << result.log;
}

// Every form holds what it was given, sixty columns included, in both
// profiles, with and without the table's buttons.
TEST_F(ProjectGeneration, EveryFormHoldsItsControlsWithoutOverlaps)
{
    std::vector<ProjectCase> cases = Cases();
    for (ProjectCase& c : TableButtonCases()) cases.push_back(std::move(c));
    for (ProjectCase& c : RealTableCases()) cases.push_back(std::move(c));
    for (const OutputProfile profile : {OutputProfile::Delphi7, OutputProfile::Lazarus})
        for (ProjectCase c : cases) {
            c.inputs.project.cbProfile = profile;
            EXPECT_EQ(testing::FormLayoutFaults(Generate(c).dfm, profile), "") << c.name << " " << ProfileName(profile);
        }
}

// The form file's literal reads back as the caption that was typed.
TEST_F(ProjectGeneration, FormCaptionReadsBackAsTyped)
{
    const std::pair<std::string, MainWindowInputs> cases[] = {
        {"员工信息", ChineseCaptions()},
        {"Who's there?", QuestionMarksAndApostrophes()},
    };
    for (const auto& [utf8, inputs] : cases)
        EXPECT_EQ(testing::FormCaptionOf(Generate({"", inputs, testing::StaffColumns()})), utf8);
}

}  // namespace

// Regenerating an edited project keeps the user's edits around the new
// column, and the merged project still passes the checks; an edit of a line
// the generator changes too is marked as a conflict, the edited file kept.
TEST_F(ProjectGeneration, RegenerateWithMergingKeepsTheUsersEditsAndCompiles)
{
    const std::string out = dir.path() + "out/";
    testing::MakeDir(out);
    testing::RegenerateScenario scenario(state, out, OutputProfile::Delphi7);
    scenario.GenerateAndSave(testing::StaffColumns());
    scenario.EditAsAUser();
    const SaveOutcome outcome = scenario.GenerateAndSave(testing::RegenerateScenario::StaffWith({{"Hired", "datetime"}}));
    EXPECT_EQ(outcome.Conflicts(), 0);
    scenario.ExpectTheUsersEdits();
    const std::string unit = scenario.Unit();
    for (const char* added : {"    edtHired: TEdit;", "insert into Staff(ID, Name, Pay, Hired)", "edtHired.Text :="})
        EXPECT_NE(unit.find(added), std::string::npos) << added;
    EXPECT_NE(scenario.Form().find("object edtHired: TEdit"), std::string::npos);
    const testing::FpcCheckResult result = testing::CheckDelphiProject(
        {"Project1", "Unit1", testing::ReadFile(scenario.Path("Project1.dpr")), unit, scenario.Form()});
    EXPECT_TRUE(result.ok) << result.log;

    scenario.EditTheInsertStatement();
    const std::string edited = scenario.Unit();
    const SaveOutcome clash =
        scenario.GenerateAndSave(testing::RegenerateScenario::StaffWith({{"Hired", "datetime"}, {"Dept", "int"}}));
    EXPECT_EQ(clash.Conflicts(), 1);
    EXPECT_NE(scenario.Unit().find("<<<<<<< Unit1.pas (yours)\r\n  voSql_InsertStaff = 'insert /* audited */ into"),
              std::string::npos);
    EXPECT_EQ(testing::ReadFile(scenario.Path("Unit1.~pas")), edited);
}

// A generated form re-streamed by Free Pascal's component streaming as the
// IDE re-saves it, then edited in the designer
// (a control moved, the caption changed, a button with its handler, a unit
// in the uses, a line in a generated method); the table gains a column and
// loses another. Regenerated with merging, every change of both arrives
// without a conflict, the project passes the checks, and the statements its
// methods send insert, show, update and delete a row on the test server,
// each touching that row alone.
TEST_F(ProjectGeneration, TheUsersWorkOnAFormDelphiResavedSurvivesASchemaChange)
{
    const std::string out = dir.path() + "out/";
    testing::MakeDir(out);
    testing::RegenerateScenario scenario(state, out, OutputProfile::Delphi7);
    scenario.GenerateAndSave(testing::StaffColumns());
    const testing::FpcRunResult restreamed = testing::RestreamedByFreePascal(
        {"Project1", "Unit1", testing::ReadFile(scenario.Path("Project1.dpr")), scenario.Unit(), scenario.Form()});
    ASSERT_TRUE(restreamed.ok) << restreamed.log;
    ASSERT_NE(restreamed.output.find("TabOrder = "), std::string::npos) << restreamed.output;
    scenario.ResaveTheForm([&](const std::string&) { return restreamed.output; });
    scenario.EditInTheDesigner();

    const SaveOutcome outcome =
        scenario.GenerateAndSave(testing::RegenerateScenario::StaffWithoutPay({{"Hired", "datetime"}}));
    EXPECT_EQ(outcome.Conflicts(), 0);
    scenario.ExpectTheDesignerEdits();
    const std::string unit = scenario.Unit(), form = scenario.Form();
    for (const char* added : {"    edtHired: TEdit;", "insert into Staff(ID, Name, Hired)", "edtHired.Text :="})
        EXPECT_NE(unit.find(added), std::string::npos) << added;
    EXPECT_NE(form.find("object edtHired: TEdit"), std::string::npos) << form;
    EXPECT_EQ(unit.find("Pay"), std::string::npos) << unit;
    EXPECT_EQ(form.find("Pay"), std::string::npos) << form;
    EXPECT_EQ(form.find(" \r\n"), std::string::npos) << "the generator's lines in the file's style";
    const testing::FpcCheckResult result = testing::CheckDelphiProject(
        {"Project1", "Unit1", testing::ReadFile(scenario.Path("Project1.dpr")), unit, form});
    EXPECT_TRUE(result.ok) << result.log;

    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"), testing::MergedStaffTableSql()};
    tds::TdsTestServer server(options);
    server.Start();
    const testing::Endpoint endpoint{"127.0.0.1", server.Port(), options.user, options.password, "Staff"};
    EXPECT_EQ(testing::MergedStaffShownOnServer(
                  {"Project1", "Unit1", testing::ReadFile(scenario.Path("Project1.dpr")), unit, form}, endpoint),
              testing::MergedStaffShown());
}

}  // namespace scribant
