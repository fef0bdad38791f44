// The generated Staff methods run for real against the recording ADODB
// stand-in; drivers that do not compile, fail or hang make the run fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "FpcCheck.h"

namespace scribant::testing {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that the CR LF line ends reach the compiler unchanged. EXPECT_TRUE does
// not stop the test: an unreadable file is reported and the function then returns an empty string,
// so a compile failure may follow from it.
std::string Golden(const std::string& name) {
  std::ifstream in(fs::path(SCRIBANT_GOLDEN_DIR) / "Staff" / name, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read golden file " << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

DelphiProject StaffGolden() {
  return {"Project1", "Unit1", Golden("Project1.dpr"), Golden("Unit1.pas"), Golden("Unit1.dfm")};
}

// A driver for the Staff unit: the form and the components its methods use,
// then body, then "--- log" and every line the stand-in ADODB recorded.
std::string StaffDriver(const std::string& body) {
  // The components are created in code and owned by Form, so Form.Free at the end frees them as
  // well. An exception that body does not catch skips the "--- log" part and ends the program with
  // an error, which makes the run fail.
  return "program StaffDriver;\n\nuses\n  SysUtils, StdCtrls, ADODB, Unit1;\n\n"
         "var\n  Form: TForm1;\n\nbegin\n"
         "  Form := TForm1.Create(nil);\n"
         "  Form.con1 := TADOConnection.Create(Form);\n"
         "  Form.qry1 := TADOQuery.Create(Form);\n"
         "  Form.qry1.Name := 'qry1';\n"
         "  Form.qry1.Connection := Form.con1;\n"
         "  Form.edtID := TEdit.Create(Form);\n"
         "  Form.edtName := TEdit.Create(Form);\n"
         "  Form.edtPay := TEdit.Create(Form);\n" +
         body +
         "  WriteLn('--- log');\n"
         "  Write(StatementLog.Text);\n"
         "  Form.Free;\n"
         "end.\n";
}

void ExpectKeptAndRemove(const std::string& log) {
  std::smatch m;
  static const std::regex kept("files kept in: (.*)\n");
  // The dot stops at the line end, so the group holds just the path. Without a match ASSERT_TRUE
  // returns from this helper alone, before m is used and before anything is removed.
  ASSERT_TRUE(std::regex_search(log, m, kept)) << log;
  EXPECT_TRUE(fs::is_directory(m.str(1))) << m.str(1);
  fs::remove_all(m.str(1));
}

// Pay as the generated unit writes it: every digit, nothing rounded.
constexpr const char* kPay0125 = "0.125";
constexpr const char* kPayMinus35 = "-3.5";

// A failure reaches the caller with the server's message, whether the
// rollback runs, fails, or finds the transaction already ended; a delete of
// a key no row has reports FALSE.
TEST(DriverRun, StaffMethodsSendTheseStatements) {
  // The settings carry over from one call to the next, so the order matters. ExecSQLError stays
  // set for keys 1, 2 and 3; RollbackError is set for key 2 and cleared again before key 3, whose
  // statement also ends the transaction. For key 4 the error is cleared and the row count is 0.
  // The FieldTexts values then feed ShowStaff.
  const FpcRunResult result = RunWithDriver(StaffGolden(), StaffDriver(
      "  WriteLn(Form.InsertStaff(1, 'O''Brien', 0.125));\n"
      "  WriteLn(Form.UpdateStaff('1', -2, 'x''; drop table Staff --', -3.5));\n"
      "  ExecSQLError := 'The DELETE statement conflicted with a REFERENCE constraint';\n"
      "  try WriteLn(Form.DelStaff('1'' or ''1''=''1')); except on E: Exception do WriteLn('1: ', E.Message); end;\n"
      "  RollbackError := 'the rollback failed too';\n"
      "  try Form.DelStaff('2'); except on E: Exception do WriteLn('2: ', E.Message); end;\n"
      "  RollbackError := '';\n"
      "  ExecSQLEndsTransaction := True;\n"
      "  try Form.DelStaff('3'); except on E: Exception do WriteLn('3: ', E.Message); end;\n"
      "  ExecSQLError := '';\n"
      "  ExecSQLRows := 0;\n"
      "  WriteLn(Form.DelStaff('4'));\n"
      "  FieldTexts.Values['ID'] := '7';\n"
      "  FieldTexts.Values['Name'] := 'O''Brien';\n"
      "  FieldTexts.Values['Pay'] := '0.125';\n"
      "  Form.ShowStaff('7');\n"
      "  WriteLn(Form.edtID.Text, '|', Form.edtName.Text, '|', Form.edtPay.Text);\n"));
  ASSERT_TRUE(result.ok) << result.log;
  // The same text is expected for keys 1, 2 and 3: neither a failed rollback nor a transaction
  // already ended may replace the server's message.
  const std::string refused = "The DELETE statement conflicted with a REFERENCE constraint";
  // Each quote in a value comes out doubled, so the key 1' or '1'='1 stays one literal, '1'' or
  // ''1''=''1', and does not widen the where clause. Key 2 logs RollbackTrans although that call
  // fails. Key 3 logs none, since no transaction is left to roll back. Key 4 deletes no row, yet
  // still commits and prints FALSE.
  EXPECT_EQ(result.output, "TRUE\nTRUE\n1: " + refused + "\n2: " + refused + "\n3: " + refused +
                               "\nFALSE\n7|O'Brien|0.125\n--- log\n"
                               "BeginTrans\n"
                               "insert into Staff(ID, Name, Pay) values( 1,  'O''Brien',  " +
                               kPay0125 + "); \n"
                               "CommitTrans\n"
                               "BeginTrans\n"
                               "update Staff set ID= -2, Name= 'x''; drop table Staff --', Pay= " +
                               kPayMinus35 + " where ID =  '1' ; \n"
                               "CommitTrans\n"
                               "BeginTrans\n"
                               "delete  from Staff where ID = '1'' or ''1''=''1'; \n"
                               "RollbackTrans\n"
                               "BeginTrans\n"
                               "delete  from Staff where ID = '2'; \n"
                               "RollbackTrans\n"
                               "BeginTrans\n"
                               "delete  from Staff where ID = '3'; \n"
                               "BeginTrans\n"
                               "delete  from Staff where ID = '4'; \n"
                               "CommitTrans\n"
                               "select top 1 * from Staff where ID = '7'; \n");
}

TEST(DriverRun, FailsWithALogNamingTheFault) {
  // One case for each way a run can fail: at compile time, by an exception the driver does not
  // catch, and by running past its limit. The endless loop gets 1 s to keep the test short; the
  // other two get 20 s, so that their own fault ends them and not the clock.
  const struct {
    const char* fault;
    std::string driver;
    std::chrono::milliseconds limit;
    const char* inLog;
  } cases[] = {
      {"driver does not compile", StaffDriver("  Form.ShowStaf('7');\n"), std::chrono::seconds(20),
       "identifier idents no member \"ShowStaf\""},
      {"field the query does not hold", StaffDriver("  FieldTexts.Text := 'Other=1';\n  Form.ShowStaff('7');\n"),
       std::chrono::seconds(20),
       "qry1: Field 'ID' not found"},
      {"driver does not end", StaffDriver("  while Form <> nil do Sleep(10);\n"), std::chrono::seconds(1),
       "the driver was still running after 1 s and was killed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const FpcRunResult result = RunWithDriver(StaffGolden(), c.driver, c.limit);
    // This EXPECT does not stop the loop, so the log is still checked and the kept directory still
    // removed when one case goes wrong.
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.log.find(c.inLog), std::string::npos) << result.log;
    ExpectKeptAndRemove(result.log);
  }
}

}  // namespace
}  // namespace scribant::testing
