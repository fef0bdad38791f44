// The target project's data-access methods run for real: a driver built for
// the nogui widget set creates the form from its .lfm and calls them against
// the TDS test server through FreeTDS's DB-Library (libsybdb.so.5).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LazarusCheck.h"
#include "TdsTestServer.h"

namespace scribant::testing {
namespace {

using tds::LoadFixture;
using tds::ServerOptions;
using tds::TdsTestServer;

// A driver program over Unit1: Show(SID) prints what ShowStaff puts in the
// edits (emptied first, so a missing row shows as nothing).
std::string Driver(const std::string& body) {
  return R"(program ScribantDriver;

{$mode delphi}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  NoGuiForms, SysUtils, FmtBCD, DBLib, Unit1;

procedure Show(const SID: string);
begin
  Form1.edtID.Text := '';
  Form1.edtName.Text := '';
  Form1.edtPay.Text := '';
  Form1.ShowStaff(SID);
  WriteLn('show ', SID, ': ', Form1.edtID.Text, '|', Form1.edtName.Text, '|', Form1.edtPay.Text);
end;

begin
  Form1 := TForm1.Create(nil);
)" + body + R"(  Form1.Free;
end.
)";
}

class TargetMethods : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerOptions options;
    options.fixtureSql = {LoadFixture("catalogue.sql"), LoadFixture("staff.sql"),
                          "CREATE TABLE Prices (Code varchar(10) PRIMARY KEY, Amount decimal(28,8), Fee money);"};
    server_ = std::make_unique<TdsTestServer>(options);
    server_->Start();
  }

  // The target's connection names host 127.0.0.1 as generated; FreeTDS takes
  // the test server's port from TDSPORT.
  LazarusResult Run(const std::string& body, const std::string& password = "Secret#1") {
    const std::vector<std::string> environment{"TDSPORT=" + std::to_string(server_->Port()),
                                               "PROJECT1_DB_PASSWORD=" + password};
    return RunWithLazarusDriver(LoadLazarusProject(SCRIBANT_LAZARUS_TARGET_DIR), Driver(body), environment);
  }

  // The statements the server received, from the first that starts with `from` on.
  std::vector<std::string> SqlFrom(const std::string& from) const {
    std::vector<std::string> sql = server_->ReceivedSql();
    auto first = std::find_if(sql.begin(), sql.end(), [&](const std::string& s) { return s.starts_with(from); });
    return {first, sql.end()};
  }

  std::unique_ptr<TdsTestServer> server_;
};

TEST_F(TargetMethods, CarryAwkwardValuesWholeAndReadThemBack) {
  const LazarusResult run = Run(R"(
  WriteLn('insert: ', Form1.InsertStaff(7, 'O''Brien', 0.125));
  Show('7');
  WriteLn('update: ', Form1.UpdateStaff('7', 8, '张三 O''Neil', 1234567.891));
  Show('8');
  WriteLn('update: ', Form1.UpdateStaff('8', 8, '员工', 9.99));
  Show('8');
  WriteLn('delete: ', Form1.DelStaff('8'));
  Show('8');
  WriteLn('button: ', Form1.btnSet1.Caption);
  WriteLn('library: ', DBLibLoadedLibrary);
)");
  ASSERT_TRUE(run.ok) << run.log;
  EXPECT_EQ(run.output,
            "insert: TRUE\n"
            "show 7: 7|O'Brien|0.125\n"
            "update: TRUE\n"
            "show 8: 8|张三 O'Neil|1234567.891\n"
            "update: TRUE\n"
            "show 8: 8|员工|9.99\n"
            "delete: TRUE\n"
            "show 8: ||\n"
            "button: 设置1\n"
            "library: libsybdb.so.5\n");
  const std::vector<std::string> sql = server_->ReceivedSql();
  for (const char* statement : {
           "insert into Staff(ID, Name, Pay) values(7, N'O''Brien', 0.125)",
           "select top 1 * from Staff where ID = N'7'",
           "update Staff set ID = 8, Name = N'张三 O''Neil', Pay = 1234567.891 where ID = N'7'",
           "update Staff set ID = 8, Name = N'员工', Pay = 9.99 where ID = N'8'",
           "delete from Staff where ID = N'8'",
       })
    EXPECT_NE(std::find(sql.begin(), sql.end(), statement), sql.end()) << statement;
}

TEST_F(TargetMethods, CommitEachChangeAndRollBackAFailedOne) {
  const LazarusResult run = Run(R"(
  WriteLn('insert: ', Form1.InsertStaff(1, 'Twice', 1));
  WriteLn('insert: ', Form1.InsertStaff(9, 'After', 2.5));
  Show('9');
)");
  ASSERT_TRUE(run.ok) << run.log;
  EXPECT_EQ(run.output, "insert: FALSE\ninsert: TRUE\nshow 9: 9|After|2.5\n");
  std::vector<std::string> sql = SqlFrom("BEGIN TRANSACTION");
  // SQLdb does not look up the table's key (which reads sysindexkeys): the
  // query does not use it.
  EXPECT_EQ(std::erase_if(sql, [](const std::string& s) { return s.starts_with("select i.name"); }), 0u);
  EXPECT_EQ(sql, (std::vector<std::string>{
                     "BEGIN TRANSACTION",
                     "insert into Staff(ID, Name, Pay) values(1, N'Twice', 1)",
                     "IF @@TRANCOUNT>0 ROLLBACK",
                     "BEGIN TRANSACTION",
                     "insert into Staff(ID, Name, Pay) values(9, N'After', 2.5)",
                     "COMMIT",
                     "BEGIN TRANSACTION",
                     "select top 1 * from Staff where ID = N'9'",
                     "COMMIT",
                 }));
}

// The right password works in every other test; this one differs by it alone.
TEST_F(TargetMethods, TakeThePasswordFromTheEnvironment) {
  const LazarusResult run = Run(R"(
  WriteLn('insert: ', Form1.InsertStaff(9, 'x', 1));
  try
    Show('1');
  except
    on E: Exception do WriteLn(E.Message);
  end;
)", "Secret#2");
  ASSERT_TRUE(run.ok) << run.log;
  EXPECT_TRUE(run.output.starts_with("insert: FALSE\n")) << run.output;
  EXPECT_NE(run.output.find("Login failed for user 'sa'."), std::string::npos) << run.output;
}

// How SQLdb writes the values a decimal, numeric or money column takes, so
// they arrive exactly: a BCD as its full digits, a Currency with its four
// decimals, never through a Double.
TEST_F(TargetMethods, QueryCarriesBcdAndCurrencyAsExactNumbers) {
  const LazarusResult run = Run(R"(
  Form1.qry1.SQL.Text := 'insert into Prices(Code, Amount, Fee) values(:Code, :Amount, :Fee)';
  Form1.qry1.ParamByName('Code').AsString := 'A1';
  Form1.qry1.ParamByName('Amount').AsFMTBCD := StrToBCD('12345678901234567890.12345678');
  Form1.qry1.ParamByName('Fee').AsCurrency := StrToCurr('922337203685477.5807');
  Form1.qry1.ExecSQL;
  Form1.trn1.Commit;
)");
  ASSERT_TRUE(run.ok) << run.log;
  const std::vector<std::string> sql = server_->ReceivedSql();
  EXPECT_NE(std::find(sql.begin(), sql.end(),
                      "insert into Prices(Code, Amount, Fee) values(N'A1', 12345678901234567890.12345678, "
                      "922337203685477.5807)"),
            sql.end());
}

}  // namespace
}  // namespace scribant::testing
