// The Lazarus profile's output builds with the real lazbuild for every kind
// of input, and its data-access methods run for real against the TDS test
// server through FreeTDS's DB-Library, carrying awkward values whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LazarusCheck.h"
#include "TdsTestServer.h"
#include "core/CodePage.h"
#include "generate/Commands.h"
#include "tests/core/SessionFixture.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/support/ButtonHandlers.h"
#include "tests/support/InputSets.h"
#include "tests/support/MergedStaffTrial.h"
#include "tests/support/RealTables.h"
#include "tests/support/RegenerateScenario.h"
#include "tests/support/ServerTypes.h"
#include "tests/support/TestText.h"

namespace scribant::testing {
namespace {

struct LazarusCase {
    std::string name;
    MainWindowInputs inputs;
    std::vector<Column> columns;  // the table's, when the inputs name one; the first is the key
    std::optional<TableColumns> table = {};  // instead of `columns`, a table with its own key
};

void PrintTo(const LazarusCase& c, std::ostream* out) { *out << c.name; }

MainWindowInputs Lazarus(int labels, int edits, int buttons, int connections, int queries)
{
    MainWindowInputs inputs = Counts(labels, edits, buttons, connections, queries);
    inputs.project.cbProfile = OutputProfile::Lazarus;
    inputs.connection = {"127.0.0.1", "Staff", "sa"};
    return inputs;
}

MainWindowInputs WithTable(MainWindowInputs inputs, const std::string& table)
{
    inputs.dataAccess.edtTabName = table;
    return inputs;
}

std::vector<Column> AwkwardColumns()
{
    return {{"ID", "int"},          {"id", "int"},          {"SID", "varchar"},        {"type", "varchar"},
            {"First Name", "char"}, {"2020Sales", "money"}, {Cp("姓名"), "nvarchar"}, {"Info1", "int"},
            {"Format", "float"},    {"Result", "real"},     {"O'Brien%", "decimal"},  {"end", "bigint"},
            {"qry1", "int"},        {"trn1", "text"},       {"a\"b:c", "bit"},         {"Name", "datetime"}};
}

std::vector<LazarusCase> Cases()
{
    return {
        {"Defaults", Lazarus(0, 0, 0, 0, 0), {}},
        {"EveryComponentKind", Lazarus(3, 3, 3, 2, 2), {}},
        {"StaffTable", WithTable(Lazarus(2, 1, 1, 1, 1), "Staff"), {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}},
        {"EveryServerType", WithTable(Lazarus(0, 0, 0, 0, 0), "AllTypes"), EveryServerType()},
        {"ChineseCaptions", ChineseCaptions(Lazarus(2, 1, 2, 1, 1)), {}},
        {"AwkwardNames", WithTable(Lazarus(1, 1, 0, 1, 1), Cp("员工 档案")), AwkwardColumns()},
    };
}

// Real tables' keys, server-filled columns, NULL, bytes and schemas.
std::vector<LazarusCase> RealTableCases()
{
    std::vector<LazarusCase> cases;
    for (const RealTable& real : RealTables())
        cases.push_back({TestName(real.name), WithTable(Lazarus(0, 0, 0, 1, 1), real.name), {}, real.table});
    return cases;
}

// Every case with a table, and every real table, with the table's buttons;
// a table without a key among them.
std::vector<LazarusCase> TableButtonCases()
{
    std::vector<LazarusCase> cases = Cases();
    for (LazarusCase& real : RealTableCases()) cases.push_back(std::move(real));
    cases.push_back({"Keyless", WithTable(Lazarus(0, 0, 0, 0, 0), "Log"), {}, TableColumns{StaffColumns(), {}}});
    std::erase_if(cases, [](const LazarusCase& c) { return c.inputs.dataAccess.edtTabName.empty(); });
    for (LazarusCase& c : cases) c.inputs.dataAccess.cbTableButtons = true;
    return cases;
}

class LazarusGeneration : public SessionTest {
protected:
    LazarusProject Generate(const MainWindowInputs& inputs, const std::vector<Column>& columns,
                            const std::optional<TableColumns>& given = {})
    {
        FixedColumns table{given.value_or(TableColumns{columns, {columns.empty() ? "" : columns.front().name}})};
        GeneratedProject generated;
        actGenCodeExecute(state, inputs, generated, &table);
        ProjectTexts& tabs = generated.texts;
        const auto bytes = [&](const std::string& text) { return FileBytes(state.Names.Profile, text); };
        return {state.Names.PrgName, state.Names.UnitName, bytes(tabs.program), bytes(tabs.projectFile), bytes(tabs.unit),
                bytes(tabs.form)};
    }
};

class GeneratedLazarusProject : public LazarusGeneration, public ::testing::WithParamInterface<LazarusCase> {};

TEST_P(GeneratedLazarusProject, BuildsWithLazbuild)
{
    const LazarusResult result = LazbuildProject(Generate(GetParam().inputs, GetParam().columns, GetParam().table));
    EXPECT_TRUE(result.ok) << result.log;
}

INSTANTIATE_TEST_SUITE_P(Lazarus, GeneratedLazarusProject, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(RealTables, GeneratedLazarusProject, ::testing::ValuesIn(RealTableCases()),
                         [](const auto& info) { return info.param.name; });

// The table-button cases under names of their own (U1/F1, U2/F2, ...), so
// that their units build together with one lazbuild: each form is created from
// its form file, which finds every handler by name, and the events and
// handlers of each agree.
TEST_F(LazarusGeneration, TableButtonsBuildAndEachHasItsHandler)
{
    std::vector<LazarusProject> projects;
    std::string uses, creates;
    for (LazarusCase c : TableButtonCases()) {
        const std::string number = std::to_string(projects.size() + 1);
        c.inputs.project.edtUnitName = "U" + number;
        c.inputs.project.edtFormName = "F" + number;
        projects.push_back(Generate(c.inputs, c.columns, c.table));
        EXPECT_EQ(EventHandlerFaults(projects.back().pas, projects.back().lfm, "TF" + number), "") << c.name;
        EXPECT_NE(projects.back().lfm.find("OnClick = "), std::string::npos) << c.name;
        uses += ", U" + number;
        creates += "  TF" + number + ".Create(nil).Free;\n";
    }
    const std::string driver = LazarusDriverProgram(uses, "", creates);
    const std::vector<LazarusProject> more(projects.begin() + 1, projects.end());
    const LazarusResult result = RunWithLazarusDriver(projects.front(), driver, {}, std::chrono::seconds(120), more);
    EXPECT_TRUE(result.ok) << result.log;
}

// The generated methods against the test server: a driver calls them with
// awkward values and prints what the show method reads back.
class GeneratedLazarusMethods : public LazarusGeneration {
protected:
    void SetUp() override
    {
        LazarusGeneration::SetUp();
        tds::ServerOptions options;
        options.fixtureSql = {tds::LoadFixture("catalogue.sql"), tds::LoadFixture("staff.sql"),
                              "CREATE TABLE Prices (Code varchar(10) PRIMARY KEY, Amount decimal(28,8), Fee money);"};
        server_ = std::make_unique<tds::TdsTestServer>(options);
        server_->Start();
    }

    // Runs `body` in a driver over the generated unit; the connection names
    // host 127.0.0.1 as generated, and FreeTDS takes the port from TDSPORT.
    LazarusResult Run(const LazarusProject& project, const std::string& body)
    {
        const std::string driver = LazarusDriverProgram(", SysUtils, Variants, LCLType, Unit1", "",
                                                        "  Form1 := TForm1.Create(nil);\n" + body + "  Form1.Free;\n");
        return RunWithLazarusDriver(project, driver,
                                    {"TDSPORT=" + std::to_string(server_->Port()), "PROJECT1_DB_PASSWORD=Secret#1"});
    }

    std::unique_ptr<tds::TdsTestServer> server_;
};

TEST_F(GeneratedLazarusMethods, CarryAwkwardValuesWholeAndReadThemBack)
{
    const LazarusProject staff = Generate(WithTable(Lazarus(0, 0, 0, 0, 0), "Staff"),
                                          {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}});
    // The edits are emptied first: a key that finds no row leaves them as they were.
    const std::string show = "  Form1.edtID.Text := ''; Form1.edtName.Text := ''; Form1.edtPay.Text := '';\n"
                             "  Form1.ShowStaff('%s');\n"
                             "  WriteLn(Form1.edtID.Text, '|', Form1.edtName.Text, '|', Form1.edtPay.Text);\n";
    const auto Show = [&](const std::string& key) {
        std::string line = show;
        line.replace(line.find("%s"), 2, key);
        return line;
    };
    const LazarusResult run = Run(staff, "  WriteLn(Form1.InsertStaff(7, 'O''Brien', 0.125));\n" + Show("7") +
                                             "  WriteLn(Form1.UpdateStaff('7', 8, '" + CodePageToUtf8(Cp("张三")) +
                                             " O''Neil', 1234567.891));\n" + Show("8") +
                                             "  WriteLn(Form1.DelStaff('8'));\n" + Show("8"));
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(run.output, "TRUE\n7|O'Brien|0.125\nTRUE\n8|张三 O'Neil|1234567.891\nTRUE\n||\n");
}

// SQLdb writes a Double parameter with 15 digits; the methods hand it every
// digit a Double needs, and NULL where the column allows it.
TEST_F(GeneratedLazarusMethods, CarryEveryDigitOfAFloatAndNull)
{
    const LazarusProject staff = Generate(WithTable(Lazarus(0, 0, 0, 0, 0), "Staff"),
                                          {{"ID", "int"}, {"Name", "varchar", true}, {"Pay", "float", true}});
    const LazarusResult run = Run(staff, "  WriteLn(Form1.InsertStaff(7, Null, 0.30000000000000004));\n"
                                         "  WriteLn(Form1.InsertStaff(9, 'x', Null));\n");
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(run.output, "TRUE\nTRUE\n");
    const std::vector<std::string> sql = server_->ReceivedSql();
    for (const char* statement : {"insert into Staff(ID, Name, Pay) values(7, Null, N'0.30000000000000004')",
                                  "insert into Staff(ID, Name, Pay) values(9, N'x', Null)"})
        EXPECT_NE(std::find(sql.begin(), sql.end(), statement), sql.end()) << statement;
}

TEST_F(GeneratedLazarusMethods, CarryExactNumbersWhole)
{
    const LazarusProject prices = Generate(WithTable(Lazarus(0, 0, 0, 0, 0), "Prices"),
                                           {{"Code", "varchar"}, {"Amount", "decimal"}, {"Fee", "money"}});
    const LazarusResult run = Run(prices, "  WriteLn(Form1.InsertPrices('A''1', '9.99', '-1234.5678'));\n"
                                          "  Form1.ShowPrices('A''1');\n"
                                          "  WriteLn(Form1.edtCode.Text, '|', Form1.edtAmount.Text, '|', "
                                          "Form1.edtFee.Text);\n");
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(run.output, "TRUE\nA'1|9.99|-1234.5678\n");
}

// A failure reaches the caller with the server's own message, and an update
// or delete of a key no row has reports False rather than success.
TEST_F(GeneratedLazarusMethods, FailuresCarryTheServersMessageAndAMissingRowIsFalse)
{
    const LazarusProject prices = Generate(WithTable(Lazarus(0, 0, 0, 0, 0), "Prices"),
                                           {{"Code", "varchar"}, {"Amount", "decimal"}, {"Fee", "money"}});
    const auto Try = [](const std::string& call) {
        return "  try WriteLn(" + call + "); except on E: Exception do WriteLn('failed: ', E.Message); end;\n";
    };
    const LazarusResult run = Run(prices, Try("Form1.InsertPrices('A', '1', '2')") +
                                              Try("Form1.InsertPrices('A', '1', '2')") +
                                              Try("Form1.UpdatePrices('none', 'B', '1', '2')") +
                                              Try("Form1.DelPrices('none')") + Try("Form1.DelPrices('A')"));
    ASSERT_TRUE(run.ok) << run.log;
    // SQLdb puts DB-Library's words and the server's message on lines of their own.
    EXPECT_TRUE(run.output.starts_with("TRUE\nfailed: ")) << run.output;
    EXPECT_NE(run.output.find("\nViolation of a unique key in object 'Prices'.\n"), std::string::npos) << run.output;
    EXPECT_TRUE(run.output.ends_with("\nFALSE\nFALSE\nTRUE\n")) << run.output;
}

// A NULL into a NOT NULL column (the project generated when ID allowed
// NULL) and a text longer than its column reach the caller with the
// server's message too.
TEST_F(GeneratedLazarusMethods, FailuresCarryTheServersMessageForNullAndTooLongText)
{
    const LazarusProject staff = Generate(WithTable(Lazarus(0, 0, 0, 0, 0), "Staff"),
                                          {{"ID", "int", true}, {"Name", "varchar"}, {"Pay", "float"}});
    const auto Try = [](const std::string& call) {
        return "  try WriteLn(" + call + "); except on E: Exception do WriteLn('failed: ', E.Message); end;\n";
    };
    const LazarusResult run = Run(staff, Try("Form1.InsertStaff(Null, 'x', 1)") +
                                             Try("Form1.InsertStaff(9, '123456789012345678901', 1)") +
                                             Try("Form1.InsertStaff(9, '12345678901234567890', 1)"));
    ASSERT_TRUE(run.ok) << run.log;
    for (const char* message : {"\nCannot insert the value NULL into column 'ID', table ",
                                "\nString or binary data would be truncated.\n"})
        EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
    EXPECT_TRUE(run.output.ends_with("\nTRUE\n")) << run.output;  // a text as long as its column fits
}

// Show, then save unchanged, changes nothing: under every server date order
// and a decimal comma, the edits show what was stored, 修改 writes it back
// as it was, and the next show gives the same texts.
TEST_F(GeneratedLazarusMethods, ShowThenSaveChangesNothingUnderAnyDateOrderOrSeparator)
{
    MainWindowInputs inputs = WithTable(Lazarus(0, 0, 0, 0, 0), "Stress");
    inputs.dataAccess.cbTableButtons = true;
    const LazarusProject stress = Generate(inputs, {{"ID", "int"}, {"Born", "datetime", true}, {"Pay", "money"},
                                                    {"Rate", "float"}, {"Exact", "decimal"}, {"Name", "nvarchar", true}});
    const std::string edits = "  WriteLn('[', Form1.edtBorn.Text, '|', Form1.edtPay.Text, '|', Form1.edtRate.Text, '|', "
                              "Form1.edtExact.Text, '|', Form1.edtName.Text, ']');\n";
    const std::string body =
        "  WriteLn(Form1.InsertStress(1, '1930-01-05T13:45:07.123', '1234.5678', 0.30000000000000004, "
        "'12345.6789012345', Null));\n"
        "  DefaultFormatSettings.DecimalSeparator := ',';\n"
        "  Form1.edtID.Text := '1';\n  Form1.btnShowStressClick(nil);\n" + edits +
        "  Form1.btnUpdateStressClick(nil);\n"
        "  Form1.edtBorn.Text := '';\n  Form1.btnShowStressClick(nil);\n" + edits;
    for (const tds::DateOrder order : {tds::DateOrder::Mdy, tds::DateOrder::Dmy, tds::DateOrder::Ydm}) {
        tds::ServerOptions options;
        options.fixtureSql = {tds::LoadFixture("catalogue.sql"),
                              "CREATE TABLE Stress (ID int PRIMARY KEY, Born datetime NULL, Pay money NOT NULL, "
                              "Rate float NOT NULL, Exact decimal(28,10) NOT NULL, Name nvarchar(50) NULL);"};
        options.dateFormat = order;
        server_ = std::make_unique<tds::TdsTestServer>(options);
        server_->Start();
        const LazarusResult run = Run(stress, body);
        ASSERT_TRUE(run.ok) << run.log;
        const std::string shown = "[1930-01-05T13:45:07.123|1234,5678|0,30000000000000004|12345,6789012345|]\n";
        EXPECT_EQ(run.output, "TRUE\n" + shown + "修改成功\n" + shown) << static_cast<int>(order);
    }
}

// National text stays whole in a database whose code page lacks it: a
// character outside GBK and Chinese reach a Latin1 database's nvarchar column
// and come back as they were.
TEST_F(GeneratedLazarusMethods, NationalTextSurvivesALatin1Database)
{
    const LazarusProject notes = Generate(WithTable(Lazarus(0, 0, 0, 0, 0), "Notes"),
                                          {{"ID", "int"}, {"Body", "nvarchar"}});
    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"),
                          "CREATE TABLE Notes (ID int PRIMARY KEY, Body nvarchar(40) NOT NULL);"};
    options.codePage = "CP1252";
    server_ = std::make_unique<tds::TdsTestServer>(options);
    server_->Start();
    const std::string text = "\xF0\xA0\x80\x80 \xE6\xB1\x89 \xC3\xA9";  // 𠀀 汉 é, in the unit's UTF-8
    const LazarusResult run = Run(notes, "  WriteLn(Form1.InsertNotes(1, '" + text + "'));\n"
                                         "  Form1.ShowNotes('1');\n  WriteLn(Form1.edtBody.Text);\n");
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(run.output, "TRUE\n" + text + "\n");
}

// The table buttons' handlers clicked as a user would, against the test
// server: the database holds what the edits said after each click, a bad
// number changes nothing and names its column, show fills the edits, delete
// asks first and does nothing when the answer is the default No, and the
// last button empties the edits.
TEST_F(GeneratedLazarusMethods, ButtonHandlersWriteWhatTheEditsSay)
{
    MainWindowInputs inputs = WithTable(Lazarus(0, 0, 0, 0, 0), "Staff");
    inputs.dataAccess.cbTableButtons = true;
    const LazarusProject staff = Generate(inputs, {{"ID", "int"}, {"Name", "varchar", true}, {"Pay", "float", true}});
    const std::string click = "  Form1.edtID.Text := '%1';\n  Form1.edtName.Text := '%2';\n  Form1.edtPay.Text := '%3';\n"
                              "  Form1.%4(nil);\n"
                              "  WriteLn('[', Form1.edtID.Text, '|', Form1.edtName.Text, '|', Form1.edtPay.Text, ']');\n";
    const auto Click = [&](const std::string& handler, const std::string& id, const std::string& name,
                           const std::string& pay) {
        std::string body = click;
        for (const auto& [mark, text] : {std::pair<std::string, std::string>{"%1", id}, {"%2", name}, {"%3", pay},
                                         {"%4", handler}})
            body.replace(body.find(mark), mark.size(), text);
        return body;
    };
    const LazarusResult run =
        Run(staff, "  DefaultFormatSettings.DecimalSeparator := ',';\n" +
                       Click("btnInsertStaffClick", "7", "O''Brien", "") +
                       Click("btnShowStaffClick", "7", "old", "old") +
                       Click("btnUpdateStaffClick", "7", "", "0,125") + Click("btnUpdateStaffClick", "7", "x", "1.5x") +
                       Click("btnShowStaffClick", "7", "old", "old") + Click("btnDelStaffClick", "7", "", "") +
                       Click("btnShowStaffClick", "7", "old", "old") + "  PromptAnswer := idButtonYes;\n" +
                       Click("btnDelStaffClick", "7", "", "") + Click("btnShowStaffClick", "7", "old", "old") +
                       Click("btnClearStaffClick", "7", "a", "1"));
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(run.output, "新增成功\n[7|O'Brien|]\n"
                          "[7|O'Brien|]\n"
                          "修改成功\n[7||0,125]\n"
                          "字段 Pay 的值“1.5x”不是有效的数值\n[7|x|1.5x]\n"
                          "[7||0,125]\n"
                          "确定要删除该记录吗？\n[7||]\n"
                          "[7||0,125]\n"
                          "确定要删除该记录吗？\n删除成功\n[7||]\n"
                          "没有找到该记录\n[7||]\n"
                          "[||]\n");
    for (const std::string& sql : server_->ReceivedSql()) EXPECT_EQ(sql.find("N'x'"), std::string::npos) << sql;
}

// Regenerating an edited Lazarus project keeps the user's edits around the
// new column, and the merged project still builds.
TEST_F(LazarusGeneration, RegenerateWithMergingKeepsTheUsersEditsAndBuilds)
{
    const std::string out = dir.path() + "out/";
    MakeDir(out);
    RegenerateScenario scenario(state, out, OutputProfile::Lazarus);
    scenario.GenerateAndSave(StaffColumns());
    scenario.EditAsAUser();
    const SaveOutcome outcome = scenario.GenerateAndSave(RegenerateScenario::StaffWith({{"Hired", "datetime"}}));
    EXPECT_EQ(outcome.Conflicts(), 0);
    scenario.ExpectTheUsersEdits();
    EXPECT_NE(scenario.Unit().find("    edtHired: TEdit;"), std::string::npos);
    EXPECT_NE(scenario.Form().find("object edtHired: TEdit"), std::string::npos);
    const LazarusResult result =
        LazbuildProject({"Project1", "Unit1", ReadFile(scenario.Path("Project1.lpr")),
                         ReadFile(scenario.Path("Project1.lpi")), scenario.Unit(), scenario.Form()});
    EXPECT_TRUE(result.ok) << result.log;
}

// The form as the Lazarus IDE writes it: read from the program's resource
// into the LCL's own classes, then written back by the LCL's streaming
// (properties in the classes' order, defaults left out, TabOrder added).
std::string RestreamedByTheLcl(const LazarusProject& project)
{
    const std::string driver = LazarusDriverProgram(
        ", Classes, SysUtils, Unit1", "var\n  Form: TForm1;\n  Binary, Text: TMemoryStream;\n  S: string;\n\n",
        "  Form := TForm1.Create(nil);\n  Binary := TMemoryStream.Create;\n  Text := TMemoryStream.Create;\n"
        "  Binary.WriteComponent(Form);\n  Binary.Position := 0;\n  ObjectBinaryToText(Binary, Text);\n"
        "  SetLength(S, Text.Size);\n  Text.Position := 0;\n  Text.ReadBuffer(S[1], Text.Size);\n  Write(S);\n");
    const LazarusResult result = RunWithLazarusDriver(project, driver);
    EXPECT_TRUE(result.ok) << result.log;
    return result.output;
}

// The merged project's methods against the server, the show reading every
// row after each step.
std::string MergedStaffRoundTrip()
{
    std::string body;
    for (const MergedStaffStep& step : MergedStaffSteps()) {
        body += "  WriteLn(Form1." + step.call + ");\n";
        for (const std::string& key : MergedStaffShownKeys())
            body += "  Form1.edtID.Text := ''; Form1.edtName.Text := ''; Form1.edtHired.Text := '';\n"
                    "  Form1.ShowStaff('" + key + "');\n"
                    "  WriteLn(Form1.edtID.Text, '|', Form1.edtName.Text, '|', Form1.edtHired.Text);\n";
    }
    return body;
}

// A generated form re-streamed by the LCL, then edited in the designer (a
// control moved, the caption changed, a button with its handler, a unit in
// the uses, a line in a generated method); the table gains a column and
// loses another. Regenerated with merging, every change of both arrives
// without a conflict, the project builds, and its methods insert, show,
// update and delete a row on the server, each touching that row alone.
TEST_F(GeneratedLazarusMethods, TheUsersWorkOnAFormTheLclRestreamedSurvivesASchemaChange)
{
    const std::string out = dir.path() + "out/";
    MakeDir(out);
    RegenerateScenario scenario(state, out, OutputProfile::Lazarus);
    scenario.GenerateAndSave(StaffColumns());
    const LazarusProject saved = LoadLazarusProject(out);
    const std::string restreamed = RestreamedByTheLcl(saved);
    ASSERT_NE(restreamed.find("object edtName: TEdit"), std::string::npos) << restreamed;
    ASSERT_NE(restreamed.find("TabOrder = "), std::string::npos) << restreamed;
    scenario.ResaveTheForm([&](const std::string&) { return restreamed; });
    scenario.EditInTheDesigner();

    const SaveOutcome outcome = scenario.GenerateAndSave(RegenerateScenario::StaffWithoutPay({{"Hired", "datetime"}}));
    EXPECT_EQ(outcome.Conflicts(), 0);
    scenario.ExpectTheDesignerEdits();
    const std::string unit = scenario.Unit(), form = scenario.Form();
    for (const char* added : {"    edtHired: TEdit;", "ParamByName('Hired')", "edtHired.Text :="})
        EXPECT_NE(unit.find(added), std::string::npos) << added;
    EXPECT_NE(form.find("object edtHired: TEdit"), std::string::npos) << form;
    EXPECT_EQ(unit.find("Pay"), std::string::npos) << unit;
    EXPECT_EQ(form.find("Pay"), std::string::npos) << form;

    tds::ServerOptions options;
    options.fixtureSql = {tds::LoadFixture("catalogue.sql"), MergedStaffTableSql()};
    server_ = std::make_unique<tds::TdsTestServer>(options);
    server_->Start();
    const LazarusResult run = Run(LoadLazarusProject(out), MergedStaffRoundTrip());
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(run.output, MergedStaffShown());
}

}  // namespace
}  // namespace scribant::testing
