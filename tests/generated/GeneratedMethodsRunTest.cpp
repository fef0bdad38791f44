// The generated data-access methods run for real against the recording ADODB
// stand-in: every value reaches the statement whole, whatever the machine's
// decimal separator, and no value can change the statement.
#include <gtest/gtest.h>

#include "FpcCheck.h"
#include "generate/Commands.h"
#include "tests/core/SessionFixture.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

// Generate makes the project and Driver writes a Pascal program that calls its methods. The two
// are tied by names: the driver spells out Unit1, TForm1, con1, qry1 and an edit for each column,
// so a change of table or defaults needs a matching change there.
class GeneratedMethods : public testing::SessionTest {
protected:
    // A table with a column of each kind of value, its methods on a form with
    // nothing else (generate adds the query and connection).
    testing::DelphiProject Generate()
    {
        // The columns come first, then the list of key columns. The table is a local passed by
        // address, so it has to live until the generating call returns.
        testing::FixedColumns table{{{{"ID", "int"},
                                      {"Name", "varchar"},
                                      {"Pay", "float"},
                                      {"Rate", "real"},
                                      {"Price", "decimal"},
                                      {"Amount", "money"},
                                      {"Big", "bigint"}},
                                     {"ID"}}};
        // Everything but the table name keeps its default, which is what gives the unit and form
        // the names the driver uses.
        MainWindowInputs inputs;
        inputs.dataAccess.edtTabName = "Payroll";
        GeneratedProject generated;
        actGenCodeExecute(state, inputs, generated, &table);
        ProjectTexts& tabs = generated.texts;
        return {state.Names.PrgName, state.Names.UnitName, tabs.program, tabs.unit, tabs.form};
    }

    // Calls every method with awkward values under the given decimal
    // separator, then prints what reached the database.
    static std::string Driver(char decimalSeparator)
    {
        // The components are created by hand with the form as owner, so Form.Free releases them,
        // and they must exist before a method touches them. The numbers sit at the edges of their
        // types: 9007199254740993 is 2^53 + 1, which a Double cannot hold, 9223372036854775807 is
        // the largest Int64, and -922337203685477.5808 is the smallest money value. Decimal and
        // money are passed as strings. FieldTexts supplies the row, one name=value per line, and
        // so is set before ShowPayroll.
        return "program Driver;\n\nuses\n  SysUtils, StdCtrls, ADODB, Unit1;\n\n"
               "var\n  Form: TForm1;\n\nbegin\n"
               "  DecimalSeparator := '" + std::string(1, decimalSeparator) + "';\n"
               "  Form := TForm1.Create(nil);\n"
               "  Form.con1 := TADOConnection.Create(Form);\n"
               "  Form.qry1 := TADOQuery.Create(Form);\n"
               "  Form.qry1.Name := 'qry1';\n"
               "  Form.edtID := TEdit.Create(Form);\n"
               "  Form.edtName := TEdit.Create(Form);\n"
               "  Form.edtPay := TEdit.Create(Form);\n"
               "  Form.edtRate := TEdit.Create(Form);\n"
               "  Form.edtPrice := TEdit.Create(Form);\n"
               "  Form.edtAmount := TEdit.Create(Form);\n"
               "  Form.edtBig := TEdit.Create(Form);\n"
               "  Form.InsertPayroll(1, 'O''Brien', 0.125, 1234567.891, '9.99', '1234.5678', -9007199254740993);\n"
               "  Form.UpdatePayroll('1'' or ''1''=''1', -2, '" + Cp("张三") + "', 0.30000000000000004, -0.5, '-0.01', "
               "'-922337203685477.5808', 9223372036854775807);\n"
               "  Form.DelPayroll(''';drop table Payroll--');\n"
               "  FieldTexts.Text := 'ID=7'#10'Name=O''Brien'#10'Pay=0.125'#10'Rate=2.5'#10'Price=9.99'#10"
               "'Amount=1.5'#10'Big=42';\n"
               "  Form.ShowPayroll('7');\n"
               "  WriteLn(Form.edtID.Text, '|', Form.edtName.Text, '|', Form.edtPay.Text, '|', Form.edtBig.Text);\n"
               "  Write(StatementLog.Text);\n"
               "  Form.Free;\n"
               "end.\n";
    }
};

TEST_F(GeneratedMethods, EveryValueArrivesWholeUnderEitherDecimalSeparator)
{
    // One project serves both runs; only the driver's separator differs, so a difference in the
    // statements can come from nothing else. Quotes in a value are doubled in the SQL: the key
    // ';drop table Payroll-- is sent as ''';drop table Payroll--' and stays one literal.
    const testing::DelphiProject project = Generate();
    // Show gives the float with the user's separator, and has the server
    // write the exact numbers as text.
    const std::string statements =
        "BeginTrans\n"
        "insert into Payroll(ID, Name, Pay, Rate, Price, Amount, Big) values( 1,  'O''Brien',  0.125,  1234567.891,  "
        "'9.99',  '1234.5678',  -9007199254740993); \n"
        "CommitTrans\n"
        "BeginTrans\n" +
        Cp("update Payroll set ID= -2, Name= '张三', Pay= 0.30000000000000004, Rate= -0.5, Price= '-0.01', "
           "Amount= '-922337203685477.5808', Big= 9223372036854775807 where ID =  '1'' or ''1''=''1' ; \n") +
        "CommitTrans\n"
        "BeginTrans\n"
        "delete  from Payroll where ID = ''';drop table Payroll--'; \n"
        "CommitTrans\n"
        "select top 1 ID, Name, Pay, Rate, convert(nvarchar(50), Price) as Price, convert(nvarchar(40), convert(decimal(19, 4), "
        "Amount)) as Amount, Big from Payroll where ID = '7'; \n";
    for (const char separator : {'.', ','}) {
        const testing::FpcRunResult result = testing::RunWithDriver(project, Driver(separator));
        ASSERT_TRUE(result.ok) << result.log;
        // The separator shows up in the edit alone: the field text 0.125 is displayed as 0,125
        // under a comma, while the statements are the same, with a point, in both runs.
        EXPECT_EQ(result.output, "7|O'Brien|0" + std::string(1, separator) + "125|42\n" + statements)
            << "decimal separator " << separator;
    }
}

// The table buttons' handlers, clicked with texts in the edits as a user
// types them (under a decimal comma): each click sends one statement, or
// none when a text is not a value of its column, and says what happened:
// no row for a key no row has, the server's message for a failure. Delete
// asks first and sends nothing on the default answer, No; the last button
// empties the edits.
class ButtonHandlers : public testing::SessionTest {
protected:
    testing::DelphiProject Generate()
    {
        // The first flag marks a column that may be null: an empty Note or Big is sent as NULL.
        // The second marks ID as filled by the server, so the insert leaves it out and reads the
        // new key back with scope_identity().
        testing::FixedColumns table{{{{"ID", "int", false, true},
                                      {"Name", "varchar"},
                                      {"Pay", "float"},
                                      {"Note", "varchar", true},
                                      {"Big", "bigint", true}},
                                     {"ID"}}};
        MainWindowInputs inputs;
        inputs.dataAccess.edtTabName = "Crew";
        // Adds the buttons whose handlers the steps click; their names carry the table's, as in
        // btnInsertCrewClick.
        inputs.dataAccess.cbTableButtons = true;
        GeneratedProject generated;
        actGenCodeExecute(state, inputs, generated, &table);
        return {state.Names.PrgName, state.Names.UnitName, generated.texts.program, generated.texts.unit,
                generated.texts.form};
    }

    // Sets the edits, clicks, prints the edits after the messages the click
    // showed, then the statements it sent.
    static std::string Driver(const std::string& steps)
    {
        // Delphi mode lets a handler such as Form.btnShowCrewClick be passed as a TNotifyEvent
        // without the @ operator. Click clears StatementLog after printing it, so each block of
        // output holds the statements of one click. `steps` must be whole Pascal statements ending
        // in a newline, and runs after the edits exist.
        return "program Driver;\n\n{$mode delphi}\n\nuses\n  SysUtils, Classes, Windows, Forms, StdCtrls, ADODB, Unit1;\n\n"
               "var\n  Form: TForm1;\n\n"
               "procedure Click(Handler: TNotifyEvent; const Id, Name, Pay, Note, Big: string);\n"
               "begin\n"
               "  Form.edtID.Text := Id;\n  Form.edtName.Text := Name;\n  Form.edtPay.Text := Pay;\n"
               "  Form.edtNote.Text := Note;\n  Form.edtBig.Text := Big;\n"
               "  Handler(nil);\n"
               "  WriteLn('[', Form.edtID.Text, '|', Form.edtName.Text, '|', Form.edtPay.Text, '|', Form.edtNote.Text,"
               " '|', Form.edtBig.Text, ']');\n"
               "  Write(StatementLog.Text);\n  StatementLog.Clear;\nend;\n\n"
               "begin\n"
               "  DecimalSeparator := ',';\n"
               "  Form := TForm1.Create(nil);\n"
               "  Form.con1 := TADOConnection.Create(Form);\n"
               "  Form.qry1 := TADOQuery.Create(Form);\n"
               "  Form.edtID := TEdit.Create(Form);\n  Form.edtName := TEdit.Create(Form);\n"
               "  Form.edtPay := TEdit.Create(Form);\n  Form.edtNote := TEdit.Create(Form);\n"
               "  Form.edtBig := TEdit.Create(Form);\n" +
               steps + "  Form.Free;\nend.\n";
    }
};

TEST_F(ButtonHandlers, SendOneStatementPerClickAndNoneForABadNumber)
{
    // Settings last until they are changed, so the order of steps matters. The first delete comes
    // before MessageBoxAnswer is set and gets the default No; every later delete is answered Yes.
    // ExecSQLRows at 0 stands for a key that matches no row, and goes back to 1 before
    // ExecSQLError makes the last delete fail. The clear button sends nothing, so the error still
    // set does not reach it.
    const std::string steps =
        "  FieldTexts.Text := 'NewID=7';\n"
        "  Click(Form.btnInsertCrewClick, '', 'O''Brien', '1,5', '', '9007199254740993');\n"
        "  Click(Form.btnInsertCrewClick, '', 'Ann', '1.5x', '', '');\n"
        "  Click(Form.btnUpdateCrewClick, '7', 'Ann', '2', 'x', '12e3');\n"
        "  FieldTexts.Text := 'ID=7'#10'Name=Ann'#10'Pay=2.5'#10'Note='#10'Big=42';\n"
        "  Click(Form.btnShowCrewClick, '7', 'old', 'old', 'old', 'old');\n"
        "  FieldTexts.Clear;\n"
        "  Click(Form.btnShowCrewClick, '8', 'old', 'old', 'old', 'old');\n"
        "  Click(Form.btnUpdateCrewClick, '7', 'Bob', '-0,25', 'x', '');\n"
        "  Click(Form.btnDelCrewClick, '7', '', '', '', '');\n"
        "  MessageBoxAnswer := IDYES;\n"
        "  Click(Form.btnDelCrewClick, '7', '', '', '', '');\n"
        "  ExecSQLRows := 0;\n"
        "  Click(Form.btnUpdateCrewClick, '9', 'Bob', '1', '', '');\n"
        "  Click(Form.btnDelCrewClick, '9', '', '', '', '');\n"
        "  ExecSQLRows := 1;\n"
        "  ExecSQLError := 'refused';\n"
        "  Click(Form.btnDelCrewClick, '7', '', '', '', '');\n"
        "  Click(Form.btnClearCrewClick, '7', 'a', '1', 'b', '2');\n";
    const testing::FpcRunResult result = testing::RunWithDriver(Generate(), Driver(steps));
    ASSERT_TRUE(result.ok) << result.log;
    // A message precedes its bracketed line because Click prints the edits after the handler
    // returns. The typed 1,5 is sent as 1.5, and the new key 7 appears in the ID edit. The bad
    // numbers 1.5x and 12e3 are refused before BeginTrans and the edits stay as typed. Showing key
    // 8, which has no row, empties all edits but the key. An update or delete that matches no row
    // still commits; the refused delete rolls back.
    const std::string expected =
        Cp("新增成功\n") +
        "[7|O'Brien|1,5||9007199254740993]\n"
        "BeginTrans\n"
        "set nocount on; insert into Crew(Name, Pay, Note, Big) values( 'O''Brien',  1.5,  NULL,  9007199254740993); "
        "set nocount off; select scope_identity() as NewID; \n"
        "CommitTrans\n" +
        Cp("字段 Pay 的值“1.5x”不是有效的数值\n") +
        "[|Ann|1.5x||]\n" +
        Cp("字段 Big 的值“12e3”不是有效的整数\n") +
        "[7|Ann|2|x|12e3]\n"
        "[7|Ann|2,5||42]\n"
        "select top 1 * from Crew where ID = '7'; \n" +
        Cp("没有找到该记录\n") +
        "[8||||]\n"
        "select top 1 * from Crew where ID = '8'; \n" +
        Cp("修改成功\n") +
        "[7|Bob|-0,25|x|]\n"
        "BeginTrans\n"
        "update Crew set Name= 'Bob', Pay= -0.25, Note= 'x', Big= NULL where ID =  '7' ; \n"
        "CommitTrans\n" +
        Cp("确定要删除该记录吗？\n") +
        "[7||||]\n" +
        Cp("确定要删除该记录吗？\n删除成功\n") +
        "[7||||]\n"
        "BeginTrans\n"
        "delete  from Crew where ID = '7'; \n"
        "CommitTrans\n" +
        Cp("没有找到该记录\n") +
        "[9|Bob|1||]\n"
        "BeginTrans\n"
        "update Crew set Name= 'Bob', Pay= 1, Note= NULL, Big= NULL where ID =  '9' ; \n"
        "CommitTrans\n" +
        Cp("确定要删除该记录吗？\n没有找到该记录\n") +
        "[9||||]\n"
        "BeginTrans\n"
        "delete  from Crew where ID = '9'; \n"
        "CommitTrans\n" +
        Cp("确定要删除该记录吗？\n删除失败：refused\n") +
        "[7||||]\n"
        "BeginTrans\n"
        "delete  from Crew where ID = '7'; \n"
        "RollbackTrans\n"
        "[||||]\n";
    // The whole output is compared at once, so an extra statement, a missing message or a changed
    // order fails the test.
    EXPECT_EQ(result.output, expected);
}

}  // namespace
}  // namespace scribant
