// Every table of SQL Server 2000's sample databases, read through the real
// driver by scribant-gen --table-buttons, gives the project the engine
// generates from the same catalogue: awkward names (Order Details, a column named type), alias types,
// composite and missing keys, long column lists. The round-trip tests compile
// and run each table's project.
#include <sstream>
#include <vector>

#include "cli/Cli.h"
#include "core/CodePage.h"
#include "db/ConnectCommand.h"
#include "db/DatabaseLink.h"
#include "db/LinkDefaults.h"
#include "fragments/ComponentWriters.h"
#include "fragments/PascalText.h"
#include "generate/Commands.h"
#include "tests/db/SampleDatabases.h"
#include "tests/db/ServerFixture.h"
#include "tests/fpc/FpcCheck.h"
#include "tests/support/FormLayoutCheck.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

class SampleProjects : public testing::ServerTest {
protected:
    // scribant-gen [options] --table <table> --out <dir>, with no components
    // asked for: the query and connection the methods use are added by
    // generate.
    testing::DelphiProject GenerateWithCli(const std::string& table, std::vector<std::string> options = {})
    {
        testing::TempDir out;
        std::ostringstream stdOut, stdErr;
        options.insert(options.end(), {"--link", LinkPath().Utf8(), "--table", CodePageToUtf8(table), "--out", out.path()});
        const int status = cli::RunCli(options, stdOut, stdErr);
        EXPECT_EQ(status, 0) << table << ": " << stdErr.str();
        return {"Project1", "Unit1", testing::ReadFile(out.path() + "/Project1.dpr"),
                testing::ReadFile(out.path() + "/Unit1.pas"), testing::ReadFile(out.path() + "/Unit1.dfm")};
    }
};

TEST_F(SampleProjects, EveryTableOfTheSampleDatabasesGivesTheEnginesProject)
{
    for (const testing::SampleDatabase& database : testing::SampleDatabases()) {
        StartDatabase(database);
        const ConnectOutcome outcome = actLinkDBExecute(state, link, LinkPath());
        ASSERT_TRUE(outcome.connected) << *outcome.failureReason;
        ASSERT_EQ(state.TableNames, testing::FixtureTableNames(database));
        LinkedColumns columns(link, true);
        for (const std::string& table : state.TableNames) {
            const testing::DelphiProject cli = GenerateWithCli(table, {"--table-buttons"});
            MainWindowInputs inputs;
            inputs.dataAccess.edtTabName = table;
            inputs.dataAccess.cbTableButtons = true;
            inputs.connection = ConnectionDefaultsFromFile(LinkPath());
            GeneratedProject engine;
            actGenCodeExecute(state, inputs, engine, &columns);
            EXPECT_EQ(cli.dpr, engine.texts.program) << database.name << "." << table;
            EXPECT_EQ(cli.pas, engine.texts.unit) << database.name << "." << table;
            EXPECT_EQ(cli.dfm, engine.texts.form) << database.name << "." << table;
        }
    }
}

// Every generated form holds its controls, in both profiles, with and
// without the example control set and the table buttons.
TEST_F(SampleProjects, EveryFormHoldsItsControlsWithoutOverlaps)
{
    ControlSetInputs example;
    example.seTLabelNum = 2;
    example.seTEditNum = 1;
    example.seTButtonNum = 1;
    example.seTAdoConNum = 1;
    example.seTAdoQryNum = 1;
    for (const testing::SampleDatabase& database : testing::SampleDatabases()) {
        StartDatabase(database);
        ASSERT_TRUE(actLinkDBExecute(state, link, LinkPath()).connected);
        LinkedColumns columns(link, true);
        const std::vector<std::string> tables = state.TableNames;
        for (const OutputProfile profile : {OutputProfile::Delphi7, OutputProfile::Lazarus})
            for (const ControlSetInputs& controls : {ControlSetInputs{}, example})
                for (const bool buttons : {false, true})
                    for (const std::string& table : tables) {
                        MainWindowInputs inputs;
                        inputs.project.cbProfile = profile;
                        inputs.controls = controls;
                        inputs.dataAccess.edtTabName = table;
                        inputs.dataAccess.cbTableButtons = buttons;
                        GeneratedProject project;
                        actGenCodeExecute(state, inputs, project, &columns);
                        EXPECT_EQ(testing::FormLayoutFaults(project.texts.form, profile), "")
                            << database.name << "." << CodePageToUtf8(table) << " " << ProfileName(profile)
                            << (controls.seTLabelNum ? " with the control set" : "") << (buttons ? " with buttons" : "");
                    }
    }
}

// The object block of the form file's component `name`, as form-file text.
std::string ObjectBlock(const std::string& form, const std::string& name)
{
    const size_t start = form.find("  object " + name + ":");
    const size_t end = form.find("\r\n  end", start);
    return start == std::string::npos || end == std::string::npos ? "" : form.substr(start, end + 8 - start);
}

// A table read through the link gives the Delphi form the link's connection,
// without its password: the project passes the Free Pascal checks, and the
// stand-in ADO connection read from the form file holds what the link says.
TEST_F(SampleProjects, TheDelphiConnectionComesFromTheLinkWithoutThePassword)
{
    StartDatabase(testing::Northwind());
    const testing::DelphiProject project = GenerateWithCli("Employees", {"--table-buttons"});
    EXPECT_EQ(project.dfm.find(endpoint.password), std::string::npos);
    EXPECT_EQ(project.pas.find(endpoint.password), std::string::npos);
    EXPECT_NE(project.pas.find(", DBLogDlg;"), std::string::npos) << "the unit gives ADO its login dialog";
    const testing::FpcCheckResult checked = testing::CheckDelphiProject(project);
    EXPECT_TRUE(checked.ok) << checked.log;

    const std::string driver =
        "program Driver;\n\n{$mode delphi}\n\nuses\n  SysUtils, Classes, ADODB, Unit1;\n\n"
        "var\n  Text, Binary: TStringStream;\n  Connection: TADOConnection;\n\n"
        "begin\n  RegisterClass(TADOConnection);\n"
        "  Text := TStringStream.Create(" + PascalLiteral(ObjectBlock(project.dfm, "con1")) + ");\n"
        "  Binary := TStringStream.Create('');\n  ObjectTextToBinary(Text, Binary);\n  Binary.Position := 0;\n"
        "  Connection := TADOConnection(Binary.ReadComponent(nil));\n"
        "  WriteLn(Connection.ConnectionString);\n  WriteLn(Connection.Provider);\n"
        "  WriteLn(Connection.LoginPrompt);\nend.\n";
    const testing::FpcRunResult run = testing::RunWithDriver(project, driver);
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(run.output, "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + endpoint.user +
                              ";Initial Catalog=" + endpoint.database + ";Data Source=" + endpoint.host + "," +
                              std::to_string(endpoint.port) + "\nSQLOLEDB.1\nTRUE\n");
}

// A link that logs in with the user's Windows account asks for nothing; no
// link leaves the connection as the designer drops it.
TEST(DelphiConnection, IntegratedSecurityAsksNothingAndNoLinkGivesNothing)
{
    const ConnectionDefaults integrated = ConnectionDefaultsOf(ParseInitString(
        "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=Ledgers;"
        "Data Source=db\\main;Password=unused"));
    EXPECT_EQ(integrated.adoConnectionString,
              "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=Ledgers;"
              "Data Source=db\\main");
    const std::string_view expected[] = {
        "    ConnectionString = ", "      'Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security In' +",
        "      'fo=False;Initial Catalog=Ledgers;Data Source=db\\main' ", "    LoginPrompt = False ",
        "    Provider = 'SQLOLEDB.1' "};
    FragmentBuffers buffers;
    AddAdoConnection(buffers, 30, 10, "con1", integrated);
    ASSERT_EQ(buffers.ControlDfm.size(), 9u);
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(buffers.ControlDfm[i + 1], expected[i]);
    FragmentBuffers none;
    AddAdoConnection(none, 30, 10, "con1", ConnectionDefaultsFromFile(testing::Fp("/no/such/link.udl")));
    EXPECT_EQ(none.ControlDfm.size(), 4u) << "Left, Top and nothing else";
}

// The tables that broke the unit before names were spelled as identifiers.
TEST_F(SampleProjects, AwkwardNamesBecomeIdentifiersAndBracketedSql)
{
    StartDatabase(testing::Northwind());
    std::string pas = GenerateWithCli("Order Details").pas;
    EXPECT_NE(pas.find("    procedure ShowOrder_Details(const SOrderID, SProductID: string); { Order Details }\r\n"),
              std::string::npos);
    EXPECT_NE(pas.find("  voSql_ShowOrder_Details = 'select top 1 OrderID, ProductID, convert(nvarchar(40), convert(decimal(19, "
                       "4), UnitPrice)) as UnitPrice, Quantity, Discount from [Order Details] where OrderID = %s and ProductID = %s; '; "),
              std::string::npos)
        << pas;
    EXPECT_NE(pas.find("UnitPrice: string; Quantity: Integer; Discount: Double"), std::string::npos) << pas;
    EXPECT_NE(pas.find("    con1: TADOConnection;\r\n    qry1: TADOQuery;\r\n"), std::string::npos);

    StartDatabase(testing::Pubs());
    pas = GenerateWithCli("titles").pas;
    EXPECT_NE(pas.find("; type_: string { type }; "), std::string::npos) << pas;
    EXPECT_NE(pas.find(" type= %s, "), std::string::npos);
}

}  // namespace
}  // namespace scribant
