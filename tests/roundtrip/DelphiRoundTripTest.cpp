// Every table of the sample databases, read through the real driver and
// generated in the Delphi profile with its buttons, gives a project that
// Delphi 7 would compile (program, unit and form file) and whose buttons each
// have their handler, and round-trips through its own methods: a driver calls
// them against the recording ADODB stand-in, and the statements they send are
// then run on the TDS test server, which refuses what SQL Server refuses. Row
// A is inserted (NULL wherever allowed), row B beside it (sharing A's key but
// its last column), A is shown, updated, shown again and deleted; B survives
// both, every value arrives whole, and every identity value comes back from
// the insert.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "core/CodePage.h"
#include "core/Text.h"
#include "dataaccess/ColumnTypes.h"
#include "fragments/PascalText.h"
#include "tests/db/SampleDatabases.h"
#include "tests/db/ServerFixture.h"
#include "tests/fpc/FpcCheck.h"
#include "tests/roundtrip/PascalValues.h"
#include "tests/support/ButtonHandlers.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::RowTag;
using testing::TableTrial;

// The driver's StatementLog, cut at its "-- <table> <step>" markers.
using Steps = std::map<std::pair<int, std::string>, std::vector<std::string>>;

Steps StepsOf(const std::string& log)
{
    Steps steps;
    std::vector<std::string>* current = nullptr;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("-- ")) {
            std::istringstream marker(line.substr(3));
            int table = 0;
            std::string step;
            marker >> table >> step;
            current = &steps[{table, step}];
        } else if (current && line != "BeginTrans" && line != "CommitTrans" && line != "RollbackTrans") {
            current->push_back(line);
        }
    }
    return steps;
}

// The body that makes a trial's form, with the components its methods use
// (no form file is loaded, so the driver creates them).
std::string MakeForm(const TableTrial& trial)
{
    std::string body = "  F := T" + trial.FormName() + ".Create(nil);\n"
                       "  F.con1 := TADOConnection.Create(F);\n"
                       "  F.qry1 := TADOQuery.Create(F);\n"
                       "  F.qry1.Name := 'qry1';\n";
    for (const std::string& edit : trial.edits) body += "  F." + edit + " := TEdit.Create(F);\n";
    return body;
}

// Field texts for every column, so the stand-in's show finds each field.
std::string EveryField(const TableTrial& trial)
{
    std::string fields;
    for (const auto& column : trial.columns) fields += (fields.empty() ? "" : "#10") + PascalLiteral(column.column.name + "=");
    return fields;
}

std::string Mark(const TableTrial& trial, const char* step)
{
    return "  StatementLog.Add('-- " + std::to_string(trial.number) + " " + step + "');\n";
}

// Inserts A and B; the identity values the stand-in hands back are
// placeholders, the server's own come from running the statements.
std::string InsertBody(const TableTrial& trial)
{
    const std::string out = trial.identity >= 0 ? ", Id" : "";
    std::string body = MakeForm(trial) + "  FieldTexts.Text := 'NewID=0';\n";
    for (const RowTag row : {RowTag::A, RowTag::B}) {
        body += Mark(trial, row == RowTag::A ? "insertA" : "insertB");
        body += "  F." + trial.insert + "(" + testing::WrittenArguments(trial, row) + out + ");\n";
    }
    return body + "  F.Free;\n";
}

// Shows A, updates and shows it again, deletes it, looks for it and shows B.
std::string ChangeBody(const TableTrial& trial, const std::string& idA, const std::string& idB)
{
    const std::string keyA = testing::KeyArguments(trial, RowTag::A, PascalLiteral(idA));
    const std::string keyB = testing::KeyArguments(trial, RowTag::B, PascalLiteral(idB));
    std::string body = MakeForm(trial) + "  FieldTexts.Text := " + EveryField(trial) + ";\n";
    body += Mark(trial, "showA") + "  F." + trial.show + "(" + keyA + ");\n";
    if (!trial.update.empty())
        body += Mark(trial, "update") + "  F." + trial.update + "(" + keyA + ", " +
                testing::WrittenArguments(trial, RowTag::U) + ");\n" + Mark(trial, "showU") + "  F." + trial.show +
                "(" + keyA + ");\n";
    if (!trial.del.empty())
        body += Mark(trial, "delete") + "  F." + trial.del + "(" + keyA + ");\n" + Mark(trial, "showGone") + "  F." +
                trial.show + "(" + keyA + ");\n";
    body += Mark(trial, "showB") + "  F." + trial.show + "(" + keyB + ");\n";
    return body + "  F.Free;\n";
}

std::string Driver(const std::vector<TableTrial>& trials, const std::function<std::string(const TableTrial&)>& body,
                   const std::string& declarations = "", const std::string& prelude = "")
{
    std::string units, procedures, calls;
    for (const TableTrial& trial : trials) {
        units += ", " + trial.UnitName();
        const std::string id = trial.identity >= 0 ? "  Id: " + testing::IdentityType(trial) + ";\n" : "";
        procedures += "procedure Trial" + std::to_string(trial.number) + ";\nvar\n  F: T" + trial.FormName() + ";\n" +
                      id + "begin\n" + body(trial) + "end;\n\n";
        calls += "  Trial" + std::to_string(trial.number) + ";\n";
    }
    return "program ScribantDriver;\n\nuses\n  SysUtils, Classes, Variants, StdCtrls, ADODB" + units + ";\n\n" +
           declarations + procedures + "begin\n" + prelude + calls + "  Write(StatementLog.Text);\nend.\n";
}

// The form round trip's driver reads its round from input.txt: its first
// line ("insert", "show" or "save"), then "<table> Id<row>=<identity>" lines
// and "<table> <row> <hex name>=<hex text>" lines, the texts of the row's
// fields as the server gave them to show.
constexpr const char* kRoundInput = R"(var
  Input: TStringList;
  Round: string;

function Unhex(const Hex: string): string;
begin
  SetLength(Result, Length(Hex) div 2);
  HexToBin(PChar(Hex), PChar(Result), Length(Result));
end;

procedure Feed(const Row: string);
var
  I, Eq: Integer;
  Line: string;
begin
  FieldTexts.Clear;
  for I := 1 to Input.Count - 1 do
  begin
    Line := Input[I];
    if Pos(Row + ' ', Line) <> 1 then
      Continue;
    Delete(Line, 1, Length(Row) + 1);
    Eq := Pos('=', Line);
    FieldTexts.Add(Unhex(Copy(Line, 1, Eq - 1)) + '=' + Unhex(Copy(Line, Eq + 1, MaxInt)));
  end;
end;

)";

// Types a row's key into the key's edits: each value's own text, an
// identity as the insert gave it.
std::string TypeKey(const TableTrial& trial, RowTag row, const std::string& tag)
{
    std::string body;
    for (size_t index : trial.key) {
        const testing::TrialColumn& column = trial.columns[index];
        const std::string text = column.column.identity
                                     ? "Input.Values['" + std::to_string(trial.number) + " Id" + tag + "']"
                                     : PascalLiteral(*trial.ValueIn(column, row));
        body += "  F." + trial.edits[index] + ".Text := " + text + ";\n";
    }
    return body;
}

// Inserts A and B in the first round; then, for each, feeds the row's
// texts (none in the show round), types its key and clicks show, and in the
// save round clicks update without touching an edit.
std::string FormBody(const TableTrial& trial)
{
    std::string body = "  if Round = 'insert' then\n  begin\n" + InsertBody(trial) + "    Exit;\n  end;\n" + MakeForm(trial);
    for (const char* tag : {"A", "B"}) {
        body += "  Feed('" + std::to_string(trial.number) + " " + tag + "');\n" +
                TypeKey(trial, *tag == 'A' ? RowTag::A : RowTag::B, tag) + Mark(trial, (std::string("show") + tag).c_str()) +
                "  F.btn" + trial.show + "Click(nil);\n";
        if (!trial.update.empty())
            body += "  if Round = 'save' then\n  begin\n" + Mark(trial, (std::string("save") + tag).c_str()) + "  F.btn" +
                    trial.update + "Click(nil);\n  end;\n";
    }
    return body + "  F.Free;\n";
}

std::vector<testing::DelphiProject> Projects(const std::vector<TableTrial>& trials)
{
    std::vector<testing::DelphiProject> projects;
    for (const TableTrial& trial : trials)
        projects.push_back({"Project1", trial.UnitName(), trial.program, trial.pas, trial.form});
    return projects;
}

// Bytes as hex digits.
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) hex += std::string{digits[byte >> 4], digits[byte & 15]};
    return hex;
}

// Whether the trial's column of that name holds bytes (read as hex digits).
bool IsBinary(const TableTrial& trial, const std::string& name)
{
    for (const testing::TrialColumn& column : trial.columns)
        if (EqualsIgnoringAsciiCase(column.column.name, name))
            return &ColumnTypeKind(column.column.type) == &kBinaryValue;
    return false;
}

class DelphiRoundTrip : public testing::ServerTest,
                        public ::testing::WithParamInterface<testing::SampleDatabase> {
protected:
    // Runs a step's statements on the server; each must succeed.
    testing::TrialClient::Result RunStep(testing::TrialClient& client, const Steps& steps, const TableTrial& trial,
                                         const std::string& step)
    {
        auto found = steps.find({trial.number, step});
        if (found == steps.end() || found->second.size() != 1) {
            ADD_FAILURE() << trial.listName << " " << step << ": expected one statement";
            return {};
        }
        testing::TrialClient::Result result = client.Run(found->second.front());
        EXPECT_TRUE(result.ok) << trial.listName << " " << step << ": " << result.error << "\n"
                               << CodePageToUtf8(found->second.front());
        return result;
    }

    // The identity value an insert handed back, or "" without one.
    std::string NewId(const testing::TrialClient::Result& result, const TableTrial& trial)
    {
        if (trial.identity < 0) return "";
        EXPECT_TRUE(!result.rows.empty() && result.rows[0].size() == 1 && result.rows[0][0]) << trial.listName;
        return result.rows.empty() || result.rows[0].empty() ? "" : result.rows[0][0].value_or("");
    }

    // Runs each trial's inserts; gives the "<table> Id<row>=<value>" lines
    // of the identities they handed back.
    std::string Insert(testing::TrialClient& client, const Steps& steps, const std::vector<TableTrial>& trials)
    {
        std::string ids;
        for (const TableTrial& trial : trials)
            for (const char* tag : {"A", "B"}) {
                const std::string id = NewId(RunStep(client, steps, trial, std::string("insert") + tag), trial);
                if (trial.identity >= 0) ids += std::to_string(trial.number) + " Id" + tag + "=" + id + "\n";
            }
        return ids;
    }

    // Runs each show statement; gives the texts of the row it found, as the
    // driver's Feed reads them (a binary value as its bytes, NULL empty).
    std::string ShownTexts(testing::TrialClient& client, const Steps& steps, const std::vector<TableTrial>& trials)
    {
        std::string lines;
        for (const TableTrial& trial : trials)
            for (const char* tag : {"A", "B"}) {
                const testing::TrialClient::Result shown = RunStep(client, steps, trial, std::string("show") + tag);
                if (shown.rows.size() != 1) {
                    ADD_FAILURE() << trial.listName << " " << tag << ": show found " << shown.rows.size() << " rows";
                    continue;
                }
                for (size_t i = 0; i < shown.columns.size(); ++i) {
                    const std::string text = shown.rows[0][i].value_or("");
                    lines += std::to_string(trial.number) + " " + tag + " " + Hex(shown.columns[i]) + "=" +
                             (IsBinary(trial, shown.columns[i]) ? text : Hex(text)) + "\n";
                }
            }
        return lines;
    }

    void ExpectRow(const TableTrial& trial, const testing::TrialClient::Result& shown, RowTag row, const char* step)
    {
        ASSERT_EQ(shown.rows.size(), 1u) << trial.listName << " " << step;
        EXPECT_EQ(testing::RowDifferences(trial, shown, 0, row), "") << trial.listName << " " << step;
    }
};

TEST_P(DelphiRoundTrip, EveryTableRoundTripsThroughItsMethods)
{
    StartDatabase(GetParam());
    const std::vector<TableTrial> trials = testing::PlanTrials(state, link, LinkPath(), OutputProfile::Delphi7);
    ASSERT_FALSE(trials.empty());
    testing::TrialClient client(endpoint);
    const testing::FpcCheckResult checked = testing::CheckDelphiProjects(Projects(trials));
    EXPECT_TRUE(checked.ok) << checked.log;
    for (const TableTrial& trial : trials)
        EXPECT_EQ(testing::EventHandlerFaults(trial.pas, trial.form, "T" + trial.FormName()), "") << trial.listName;

    const testing::FpcRunResult inserts = testing::RunWithDriver(Projects(trials), Driver(trials, InsertBody));
    ASSERT_TRUE(inserts.ok) << inserts.log;
    const Steps inserted = StepsOf(inserts.output);
    std::map<int, std::pair<std::string, std::string>> ids;
    for (const TableTrial& trial : trials) {
        ids[trial.number].first = NewId(RunStep(client, inserted, trial, "insertA"), trial);
        ids[trial.number].second = NewId(RunStep(client, inserted, trial, "insertB"), trial);
    }

    const auto change = [&](const TableTrial& t) { return ChangeBody(t, ids[t.number].first, ids[t.number].second); };
    const testing::FpcRunResult changes = testing::RunWithDriver(Projects(trials), Driver(trials, change));
    ASSERT_TRUE(changes.ok) << changes.log;
    const Steps changed = StepsOf(changes.output);
    for (const TableTrial& trial : trials) {
        ExpectRow(trial, RunStep(client, changed, trial, "showA"), RowTag::A, "after insert");
        if (!trial.update.empty()) {
            RunStep(client, changed, trial, "update");
            ExpectRow(trial, RunStep(client, changed, trial, "showU"), RowTag::U, "after update");
        }
        if (!trial.del.empty()) {
            RunStep(client, changed, trial, "delete");
            EXPECT_TRUE(RunStep(client, changed, trial, "showGone").rows.empty()) << trial.listName;
            const auto count = client.Run("select count(*) from " + trial.bracketed);
            EXPECT_EQ(count.rows.at(0).at(0).value_or(""), "1") << trial.listName << ": B alone is left";
        }
        ExpectRow(trial, RunStep(client, changed, trial, "showB"), RowTag::B, "B at the end");
    }
}

// Show, then 修改 without touching an edit, changes no value. Each table's
// driver, compiled once, inserts the stressed rows; the show statements its
// handlers send are run on the server and the rows' texts fed back to the
// stand-in, under a decimal comma; the handlers clicked again send their
// update statements, which run under the date orders mdy, dmy and ydm, and
// after each every row is as inserted.
TEST_P(DelphiRoundTrip, ShowThenSaveUnchangedKeepsEveryValueUnderEachDateOrder)
{
    StartDatabase(GetParam());
    const std::vector<TableTrial> trials = testing::PlanTrials(state, link, LinkPath(), OutputProfile::Delphi7);
    ASSERT_FALSE(trials.empty());
    testing::TrialClient client(endpoint);
    std::string ids;
    Steps saved;
    int round = 0;
    const auto next = [&](const std::string& output) -> std::optional<std::string> {
        const Steps steps = StepsOf(output);
        switch (round++) {
        case 0: return "insert\n";
        case 1: ids = Insert(client, steps, trials); return "show\n" + ids;
        case 2: return "save\n" + ids + ShownTexts(client, steps, trials);
        default: saved = steps; return std::nullopt;
        }
    };
    const std::string prelude = "  DecimalSeparator := ',';\n  Input := TStringList.Create;\n"
                                "  Input.LoadFromFile('input.txt');\n  Round := Input[0];\n";
    const testing::FpcRunResult run =
        testing::RunDriverRounds(Projects(trials), Driver(trials, FormBody, kRoundInput, prelude), next);
    ASSERT_TRUE(run.ok) << run.log;
    for (const char* order : {"mdy", "dmy", "ydm"}) {
        SCOPED_TRACE(std::string("set dateformat ") + order);
        ASSERT_TRUE(client.Run(std::string("set dateformat ") + order).ok);
        for (const TableTrial& trial : trials) {
            const bool update = !trial.update.empty();
            for (const char* tag : {"A", "B"})
                if (update) RunStep(client, saved, trial, std::string("save") + tag);
            const auto rows = client.Run("select * from " + trial.bracketed);
            for (const RowTag row : {RowTag::A, RowTag::B})
                EXPECT_EQ(testing::ClosestRowDifferences(trial, rows, row), "")
                    << trial.listName << (row == RowTag::A ? " A" : " B");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SampleDatabases, DelphiRoundTrip, ::testing::ValuesIn(testing::SampleDatabases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace scribant
