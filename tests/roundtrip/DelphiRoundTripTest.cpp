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
#include <sstream>

#include "core/CodePage.h"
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

std::string Driver(const std::vector<TableTrial>& trials, const std::function<std::string(const TableTrial&)>& body)
{
    std::string units, procedures, calls;
    for (const TableTrial& trial : trials) {
        units += ", " + trial.UnitName();
        const std::string id = trial.identity >= 0 ? "  Id: " + testing::IdentityType(trial) + ";\n" : "";
        procedures += "procedure Trial" + std::to_string(trial.number) + ";\nvar\n  F: T" + trial.FormName() + ";\n" +
                      id + "begin\n" + body(trial) + "end;\n\n";
        calls += "  Trial" + std::to_string(trial.number) + ";\n";
    }
    return "program ScribantDriver;\n\nuses\n  SysUtils, Variants, StdCtrls, ADODB" + units + ";\n\n" + procedures +
           "begin\n" + calls + "  Write(StatementLog.Text);\nend.\n";
}

std::vector<testing::DelphiProject> Projects(const std::vector<TableTrial>& trials)
{
    std::vector<testing::DelphiProject> projects;
    for (const TableTrial& trial : trials)
        projects.push_back({"Project1", trial.UnitName(), trial.program, trial.pas, trial.form});
    return projects;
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

INSTANTIATE_TEST_SUITE_P(SampleDatabases, DelphiRoundTrip, ::testing::ValuesIn(testing::SampleDatabases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace scribant
