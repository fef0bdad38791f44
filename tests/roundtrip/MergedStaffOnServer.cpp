/*
 * Replays on a server the statements a generated project logs, to show what its edits would hold.
 * A Pascal driver built from the shared steps runs first; when that run succeeds, its log is read
 * line by line and the statements go to the server. Markers in the log tell a show's select from
 * other statements, so the driver's text and the reading loop must agree on them.
 */
#include "tests/roundtrip/MergedStaffOnServer.h"

#include <sstream>
#include <vector>

#include "tests/roundtrip/TableTrials.h"
#include "tests/support/MergedStaffTrial.h"

namespace scribant::testing {

namespace {

constexpr const char* kShowMarker = "-- show";

// Calls each step's method, then shows each key; the stand-in's log gets
// each call's result after its statements and a marker before each show.
std::string Driver()
{
    std::string body;
    for (const MergedStaffStep& step : MergedStaffSteps()) {
        body += "  StatementLog.Add(BoolToStr(Form." + step.call + ", 'TRUE', 'FALSE'));\n";
        for (const std::string& key : MergedStaffShownKeys())
            body += "  StatementLog.Add('" + std::string(kShowMarker) + "');\n  Form.ShowStaff('" + key + "');\n";
    }
    // The form has no owner, so the driver frees it itself; that also frees the components created
    // with the form as their owner.
    return "program Driver;\n\nuses\n  SysUtils, StdCtrls, ADODB, Unit1;\n\nvar\n  Form: TForm1;\n\nbegin\n"
           "  Form := TForm1.Create(nil);\n"
           "  Form.con1 := TADOConnection.Create(Form);\n"
           "  Form.qry1 := TADOQuery.Create(Form);\n"
           "  Form.qry1.Name := 'qry1';\n"
           "  Form.edtID := TEdit.Create(Form);\n"
           "  Form.edtName := TEdit.Create(Form);\n"
           "  Form.edtHired := TEdit.Create(Form);\n"
           "  FieldTexts.Text := 'ID='#10'Name='#10'Hired=';\n" +
           body + "  Write(StatementLog.Text);\n  Form.Free;\nend.\n";
}

// A row as the show puts it in the edits; "||" for none.
std::string Shown(const TrialClient::Result& read)
{
    if (!read.ok) return "failed: " + read.error;
    if (read.rows.empty()) return "||";
    // Only the first row counts, and NULL reads as empty text: 7, Ann, NULL gives "7|Ann|".
    std::string row;
    for (const Value& value : read.rows.front()) row += (row.empty() ? "" : "|") + value.value_or("");
    return row;
}

}  // namespace

std::string MergedStaffShownOnServer(const DelphiProject& project, const Endpoint& server)
{
    const FpcRunResult run = RunWithDriver(project, Driver());
    if (!run.ok) return run.log;
    TrialClient client(server);
    std::string shown;
    bool showNext = false;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "TRUE" || line == "FALSE") {
            shown += line + "\n";
        } else if (line == kShowMarker) {
            showNext = true;
        } else if (line != "BeginTrans" && line != "CommitTrans") {
            // One log line is sent as one statement, so a statement must not span lines.
            const TrialClient::Result result = client.Run(line);
            if (showNext) shown += Shown(result) + "\n";
            else if (!result.ok) shown += line + ": " + result.error + "\n";
            // The marker covers a single statement; BeginTrans and CommitTrans lines in between
            // leave it standing.
            showNext = false;
        }
    }
    return shown;
}

}  // namespace scribant::testing
