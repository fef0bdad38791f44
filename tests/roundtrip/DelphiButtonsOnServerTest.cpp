// The Delphi table buttons, clicked against the recording ADODB stand-in and
// composed with the server: the statements a click logs run on the TDS test
// server (or a peer), and a second click meets what the server answered.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/CodePage.h"
#include "fragments/PascalText.h"
#include "generate/Commands.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/db/ServerFixture.h"
#include "tests/fpc/FpcCheck.h"
#include "tests/roundtrip/TableTrials.h"
#include "tests/support/TestText.h"

namespace scribant::testing {
namespace {

// The edits' texts for one click, in column order.
using EditTexts = std::vector<std::string>;

// Sets the edits and clicks the insert button.
std::string InsertClick(const EditTexts& texts)
{
    std::string literals;
    for (const std::string& text : texts) literals += (literals.empty() ? "" : ", ") + PascalLiteral(text);
    return "  Insert([" + literals + "]);\n";
}

// The statements of the stand-in's log that insert, as the server gets them.
std::vector<std::string> InsertStatements(const std::string& log)
{
    std::vector<std::string> inserts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("insert into ") != std::string::npos) inserts.push_back(line);
    return inserts;
}

// The server's own message in an ODBC diagnostic, without the driver's
// "[FreeTDS][SQL Server]" before it.
std::string ServerMessage(std::string diagnostic)
{
    while (diagnostic.starts_with('[') && diagnostic.find(']') != std::string::npos)
        diagnostic.erase(0, diagnostic.find(']') + 1);
    return diagnostic;
}

class DelphiButtonsOnServer : public ServerTest {
protected:
    // The table's project in the Delphi profile, with its buttons; the first
    // column is the key.
    DelphiProject Generate(const std::string& table, const std::vector<Column>& columns)
    {
        table_ = table;
        columns_ = columns;
        FixedColumns source{{columns, {columns.front().name}}};
        MainWindowInputs inputs;
        inputs.dataAccess.edtTabName = table;
        inputs.dataAccess.cbTableButtons = true;
        GeneratedProject generated;
        actGenCodeExecute(state, inputs, generated, &source);
        return {state.Names.PrgName, state.Names.UnitName, generated.texts.program, generated.texts.unit,
                generated.texts.form};
    }

    // A driver that makes the form with an edit for each column and runs
    // `body`, where Insert (InsertClick) clicks the insert button.
    std::string Driver(const std::string& body) const
    {
        std::string edits, texts;
        for (size_t i = 0; i < columns_.size(); ++i) {
            const std::string edit = "Form.edt" + columns_[i].name;
            edits += "  " + edit + " := TEdit.Create(Form);\n";
            texts += "  " + edit + ".Text := Texts[" + std::to_string(i) + "];\n";
        }
        return "program Driver;\n\n{$mode delphi}\n\nuses\n  SysUtils, Classes, Forms, StdCtrls, ADODB, Unit1;\n\n"
               "var\n  Form: TForm1;\n\n"
               "procedure Insert(const Texts: array of string);\nbegin\n" +
               texts + "  Form.btnInsert" + table_ + "Click(nil);\nend;\n\n" +
               "begin\n  Form := TForm1.Create(nil);\n  Form.con1 := TADOConnection.Create(Form);\n"
               "  Form.qry1 := TADOQuery.Create(Form);\n" +
               edits + body + "  Form.Free;\nend.\n";
    }

    // The insert statements the clicks of `body` log.
    std::vector<std::string> LoggedInserts(const DelphiProject& project, const std::string& body) const
    {
        const FpcRunResult logged = RunWithDriver(project, Driver(body + "  Write(StatementLog.Text);\n"));
        EXPECT_TRUE(logged.ok) << logged.log;
        return InsertStatements(logged.output);
    }

private:
    std::string table_;
    std::vector<Column> columns_;
};

// An insert the server refuses shows 新增失败： and exactly the server's
// message: for a duplicate key, a NULL into a NOT NULL column (the project
// generated when ID allowed NULL) and a text longer than its column.
TEST_F(DelphiButtonsOnServer, InsertShowsTheServersMessageWhenTheServerRefuses)
{
    StartServer({"catalogue.sql", "staff.sql"});
    const DelphiProject project = Generate("Staff", {{"ID", "int", true}, {"Name", "varchar"}, {"Pay", "float"}});
    struct Case {
        EditTexts texts;
        const char* refusal;  // in the server's message
    };
    const Case cases[] = {
        {{"1", "x", "1"}, "PRIMARY KEY"},
        {{"", "x", "1"}, "Cannot insert the value NULL into column 'ID'"},
        {{"9", "123456789012345678901", "1"}, "String or binary data would be truncated"},
    };
    std::string clicks;
    for (const Case& c : cases) clicks += InsertClick(c.texts);
    const std::vector<std::string> inserts = LoggedInserts(project, clicks);
    ASSERT_EQ(inserts.size(), std::size(cases));

    TrialClient client(endpoint);
    // Row 1 is there whatever the server's data: a peer's tables start empty.
    ASSERT_TRUE(client.Run("delete from Staff where ID = 1").ok);
    ASSERT_TRUE(client.Run("insert into Staff(ID, Name, Pay) values(1, 'first', 1)").ok);
    std::string refusedClicks, expected;
    for (size_t i = 0; i < inserts.size(); ++i) {
        const TrialClient::Result answer = client.Run(inserts[i]);
        ASSERT_FALSE(answer.ok) << inserts[i];
        const std::string message = ServerMessage(answer.error);
        // Each server words its refusals its own way; the test server words them as SQL Server does.
        if (!PeerServer())
            EXPECT_NE(message.find(cases[i].refusal), std::string::npos) << inserts[i] << ": " << message;
        refusedClicks += "  ExecSQLError := " + PascalLiteral(message) + ";\n" + InsertClick(cases[i].texts);
        expected += Cp("新增失败：") + message + "\n";
    }
    const FpcRunResult shown = RunWithDriver(project, Driver(refusedClicks));
    ASSERT_TRUE(shown.ok) << shown.log;
    EXPECT_EQ(shown.output, expected);
}

// On a database whose code page is Latin1, the N'...' literals an insert
// logs carry U+20000, Chinese and é into national columns whole.
TEST_F(DelphiButtonsOnServer, NationalTextSurvivesALatin1Database)
{
    SCRIBANT_TEST_SERVER_ONLY("a database whose code page is Latin1");
    tds::ServerOptions options = Options({"catalogue.sql", "values.tsql"});
    options.codePage = "CP1252";
    Serve(std::move(options), "Staff", "");
    const DelphiProject project =
        Generate("Texts", {{"ID", "int", false, true}, {"Wide", "nvarchar", true}, {"Fixed", "nchar", true}});
    const std::string text = Utf8ToCodePage("é汉𠀀");
    const std::vector<std::string> inserts =
        LoggedInserts(project, "  FieldTexts.Text := 'NewID=1';\n" + InsertClick({"", text, text}));
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_NE(inserts[0].find("N" + PascalLiteral(text)), std::string::npos) << inserts[0];

    TrialClient client(endpoint);
    const TrialClient::Result inserted = client.Run(inserts[0]);
    ASSERT_TRUE(inserted.ok) << inserts[0] << ": " << inserted.error;
    // nchar(6) without the padding of its last UTF-16 units.
    const TrialClient::Result read = client.Run("select Wide, rtrim(Fixed) from Texts");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.rows, (std::vector<std::vector<Value>>{{text, text}}));
}

}  // namespace
}  // namespace scribant::testing
