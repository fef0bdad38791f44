// Every table of the sample databases, read through the real driver and
// generated in the Lazarus profile with its buttons, round-trips through its
// own methods: one driver program over every table's unit, built with
// lazbuild for the nogui widget set, creates each form from its form file
// (which finds every button's handler by name) and calls the methods against
// the TDS test server through FreeTDS's DB-Library. Row A is inserted (NULL
// wherever allowed), row B beside it (sharing A's key but its last column), A
// is shown, updated, shown again and deleted; B survives both, each edit
// shows its value, and the database holds exactly what was written.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "LazarusCheck.h"
#include "core/CodePage.h"
#include "core/OutputProfile.h"
#include "core/Text.h"
#include "dataaccess/ColumnTypes.h"
#include "fragments/PascalText.h"
#include "tests/db/SampleDatabases.h"
#include "tests/db/ServerFixture.h"
#include "tests/roundtrip/PascalValues.h"
#include "tests/support/ButtonHandlers.h"

namespace scribant {
namespace {

using testing::RowTag;
using testing::TableTrial;
using testing::TrialColumn;
using testing::Value;

std::string Number(const TableTrial& trial) { return std::to_string(trial.number); }

// The table's name for a check's message (the list's name is code-page text).
std::string Named(const TableTrial& trial) { return CodePageToUtf8(trial.listName); }

// The identity value as the key's text.
std::string IdentityText(const TableTrial& trial, const std::string& variable)
{
    return testing::IdentityType(trial) == "string" ? variable : "IntToStr(" + variable + ")";
}

// Empties the edits, shows the row with `key` and prints each edit:
// "<table> <step> <edit index>|<text>".
std::string Show(const TableTrial& trial, const std::string& step, const std::string& key)
{
    std::string body;
    for (const std::string& edit : trial.edits) body += "  F." + edit + ".Text := '';\n";
    body += "  F." + trial.show + "(" + key + ");\n";
    for (size_t i = 0; i < trial.edits.size(); ++i)
        body += "  WriteLn('" + Number(trial) + " " + step + " " + std::to_string(i) + "|', F." + trial.edits[i] +
                ".Text);\n";
    return body;
}

std::string Call(const TableTrial& trial, const std::string& step, const std::string& call)
{
    return "  WriteLn('" + Number(trial) + " " + step + " ', F." + call + ");\n";
}

// What an edit shows of a value, where the text is the value's own: a
// binary value as its 0x literal, a number or text as written (char(n)
// without its padding). Other types (dates, floats, money, bit, ...) are
// shown in the client's own format, so only their presence is compared.
std::optional<std::string> ShownText(const TrialColumn& column, const Value& value)
{
    if (!value) return "";
    const ValueKind& kind = ColumnTypeKind(column.column.type);
    if (&kind == &kBinaryValue) {
        static const char digits[] = "0123456789ABCDEF";
        std::string hex = "0x";
        for (unsigned char byte : *value) hex += std::string{digits[byte >> 4], digits[byte & 15]};
        return hex;
    }
    if (&kind == &kIntegerValue || &kind == &kInt64Value) return *value;
    for (const char* type : {"char", "nchar", "varchar", "nvarchar", "text", "ntext", "sysname", "xml", "hierarchyid"})
        if (EqualsIgnoringAsciiCase(column.column.type, type)) return *value;
    return std::nullopt;
}

// The body of a trial's procedure: its form created, `steps` run and the
// form freed. SQLdb's messages span lines (DB-Library's own text, then the
// server's): they are written on one so that the check shows them whole.
std::string Guarded(const TableTrial& trial, const std::string& steps)
{
    return "  F := T" + trial.FormName() + ".Create(nil);\n  try\n" + steps + "  except\n    on E: Exception do WriteLn('" +
           Number(trial) + " error ', StringReplace(E.Message, LineEnding, ' / ', [rfReplaceAll]));\n  end;\n  F.Free;\n";
}

// Inserts A and B; an identity's values land in IdA and IdB.
std::string Inserts(const TableTrial& trial)
{
    const bool identity = trial.identity >= 0;
    std::string body;
    for (const RowTag row : {RowTag::A, RowTag::B}) {
        const std::string tag = row == RowTag::A ? "A" : "B";
        body += Call(trial, "insert" + tag,
                     trial.insert + "(" + testing::WrittenArguments(trial, row) + (identity ? ", Id" + tag : "") + ")");
    }
    return body;
}

std::string TrialBody(const TableTrial& trial)
{
    const bool identity = trial.identity >= 0;
    const std::string keyA = testing::KeyArguments(trial, RowTag::A, identity ? IdentityText(trial, "IdA") : "");
    const std::string keyB = testing::KeyArguments(trial, RowTag::B, identity ? IdentityText(trial, "IdB") : "");
    std::string body = Inserts(trial) + Show(trial, "showA", keyA);
    if (!trial.update.empty())
        body += Call(trial, "update", trial.update + "(" + keyA + ", " + testing::WrittenArguments(trial, RowTag::U) + ")") +
                Show(trial, "showU", keyA);
    if (!trial.del.empty()) body += Call(trial, "delete", trial.del + "(" + keyA + ")") + Show(trial, "showGone", keyA);
    return Guarded(trial, body + Show(trial, "showB", keyB));
}

// What a user types into a key's edit for a row: the value's own text (a
// binary key as the 0x text show writes), an identity as the insert gave it.
std::string TypeKey(const TableTrial& trial, RowTag row, const std::string& identity)
{
    std::string body;
    for (size_t index : trial.key) {
        const TrialColumn& column = trial.columns[index];
        const Value value = trial.ValueIn(column, row);
        const std::string text = column.column.identity ? identity : PascalLiteral(ShownText(column, value).value_or(*value));
        body += "  F." + trial.edits[index] + ".Text := " + text + ";\n";
    }
    return body;
}

// Clicks a method's button after a "<table> <step>" line, so that the
// messages the click shows follow that line.
std::string Click(const TableTrial& trial, const std::string& step, const std::string& method)
{
    return "  WriteLn('" + Number(trial) + " " + step + "');\n  F.btn" + method + "Click(nil);\n";
}

// Inserts A and B, then for each types its key, clicks show and prints the
// edits ("<table> shown<row> <edit index>|<text>"), and clicks update
// without touching an edit.
std::string SaveUnchangedBody(const TableTrial& trial)
{
    std::string body = Inserts(trial);
    for (const RowTag row : {RowTag::A, RowTag::B}) {
        const std::string tag = row == RowTag::A ? "A" : "B";
        body += TypeKey(trial, row, trial.identity >= 0 ? IdentityText(trial, "Id" + tag) : "") +
                Click(trial, "show" + tag, trial.show);
        for (size_t i = 0; i < trial.edits.size(); ++i)
            body += "  WriteLn('" + Number(trial) + " shown" + tag + " " + std::to_string(i) + "|', F." + trial.edits[i] +
                    ".Text);\n";
        if (!trial.update.empty()) body += Click(trial, "save" + tag, trial.update);
    }
    return Guarded(trial, body);
}

// A driver over every trial's unit: `procedures` then `body` as its main block.
std::string Driver(const std::vector<TableTrial>& trials, const std::string& procedures, const std::string& body)
{
    std::string units;
    for (const TableTrial& trial : trials) units += ", " + trial.UnitName();
    return testing::LazarusDriverProgram(", SysUtils, Variants" + units, procedures, body);
}

// A driver that runs `prelude`, then each trial's procedure of `body`.
std::string TrialsDriver(const std::vector<TableTrial>& trials, std::string (*body)(const TableTrial&),
                         const std::string& prelude = "")
{
    std::string procedures, calls;
    for (const TableTrial& trial : trials) {
        const std::string ids = trial.identity >= 0 ? "  IdA, IdB: " + testing::IdentityType(trial) + ";\n" : "";
        procedures += "procedure Trial" + Number(trial) + ";\nvar\n  F: T" + trial.FormName() + ";\n" + ids +
                      "begin\n" + body(trial) + "end;\n\n";
        calls += "  Trial" + Number(trial) + ";\n";
    }
    return Driver(trials, procedures, prelude + calls);
}

// The format settings of a German Linux desktop (de_DE.UTF-8).
constexpr const char* kGermanFormats =
    "  DefaultFormatSettings.DecimalSeparator := ',';\n"
    "  DefaultFormatSettings.ThousandSeparator := '.';\n"
    "  DefaultFormatSettings.DateSeparator := '.';\n"
    "  DefaultFormatSettings.ShortDateFormat := 'dd.mm.yyyy';\n"
    "  DefaultFormatSettings.LongTimeFormat := 'hh:nn:ss';\n";

// Builds every trial's unit with the driver (the first trial's project
// whole) and runs it once with each environment. The files hold what the program saves for Lazarus,
// the engine's code-page texts in UTF-8 with LF line breaks: the statements
// then reach DB-Library in UTF-8, the client character set SQLdb's
// connection gives it. The driver's output is given back as code-page text,
// as the values are.
std::vector<testing::LazarusResult> BuildAndRun(const std::vector<TableTrial>& trials, const std::string& driver,
                                                const std::vector<std::vector<std::string>>& environments)
{
    const auto saved = [](const std::string& text) { return FileBytes(OutputProfile::Lazarus, text); };
    std::vector<testing::LazarusProject> more;
    for (size_t i = 1; i < trials.size(); ++i)
        more.push_back({"Project1", trials[i].UnitName(), "", "", saved(trials[i].pas), saved(trials[i].form)});
    const TableTrial& first = trials.front();
    const testing::LazarusProject project{"Project1",       first.UnitName(), saved(first.program),
                                          saved(first.lpi), saved(first.pas), saved(first.form)};
    for (const TableTrial& trial : trials)
        EXPECT_EQ(testing::EventHandlerFaults(trial.pas, trial.form, "T" + trial.FormName()), "") << Named(trial);
    std::vector<testing::LazarusResult> runs =
        testing::RunLazarusDriverUnder(project, saved(driver), environments, std::chrono::seconds(120), more);
    for (testing::LazarusResult& run : runs) run.output = Utf8ToCodePage(run.output);
    return runs;
}

// The generated connection names the host; FreeTDS takes the port from TDSPORT.
std::vector<std::string> Environment(const testing::Endpoint& server)
{
    return {"TDSPORT=" + std::to_string(server.port), "PROJECT1_DB_PASSWORD=" + server.password};
}

class LazarusRoundTrip : public testing::ServerTest,
                         public ::testing::WithParamInterface<testing::SampleDatabase> {
protected:
    // "<table> <step> <rest>" lines of the driver's output; any other line
    // (a message a click showed) goes to the step before it.
    std::map<std::pair<int, std::string>, std::vector<std::string>> Lines(const std::string& output)
    {
        std::map<std::pair<int, std::string>, std::vector<std::string>> lines;
        std::pair<int, std::string> current;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            int table = 0;
            std::string step;
            if (!(words >> table >> step) || table <= 0) {
                lines[current].push_back(line);
                continue;
            }
            std::string rest;
            std::getline(words, rest);
            current = {table, step};
            lines[current].push_back(rest.empty() ? rest : rest.substr(1));
        }
        return lines;
    }

    void ExpectShown(const TableTrial& trial, const std::vector<std::string>& shown, RowTag row, const char* step)
    {
        ASSERT_EQ(shown.size(), trial.edits.size()) << Named(trial) << " " << step;
        for (size_t i = 0; i < trial.columns.size() && i < shown.size(); ++i) {
            const TrialColumn& column = trial.columns[i];
            const std::string text = shown[i].substr(shown[i].find('|') + 1);
            if (!column.written) continue;
            const Value value = trial.ValueIn(column, row);
            auto expected = ShownText(column, value);
            std::string read = text;
            // char(n) pads with spaces, after the value's own trailing ones.
            if (EqualsIgnoringAsciiCase(column.column.type, "char") || EqualsIgnoringAsciiCase(column.column.type, "nchar"))
                for (std::string* padded : {&read, expected ? &*expected : nullptr})
                    while (padded && !padded->empty() && padded->back() == ' ') padded->pop_back();
            if (expected)
                EXPECT_EQ(read, *expected) << Named(trial) << " " << step << " " << CodePageToUtf8(column.column.name);
            else
                EXPECT_EQ(read.empty(), !value) << Named(trial) << " " << step << " " << CodePageToUtf8(column.column.name);
        }
    }
};

TEST_P(LazarusRoundTrip, EveryTableRoundTripsThroughItsMethods)
{
    const testing::SampleDatabase& database = GetParam();
    StartDatabase(database);
    const std::vector<TableTrial> trials = testing::PlanTrials(state, link, LinkPath(), OutputProfile::Lazarus,
                                                               {endpoint.host, endpoint.database, endpoint.user});
    ASSERT_FALSE(trials.empty());
    const testing::LazarusResult run = BuildAndRun(trials, TrialsDriver(trials, TrialBody), {Environment(endpoint)}).front();
    ASSERT_TRUE(run.ok) << run.log;
    auto lines = Lines(run.output);

    testing::TrialClient client(endpoint);
    for (const TableTrial& trial : trials) {
        const auto key = [&](const char* step) { return lines[{trial.number, step}]; };
        EXPECT_TRUE(key("error").empty()) << Named(trial) << ": " << CodePageToUtf8(key("error").front());
        EXPECT_EQ(key("insertA"), std::vector<std::string>{"TRUE"}) << Named(trial);
        EXPECT_EQ(key("insertB"), std::vector<std::string>{"TRUE"}) << Named(trial);
        ExpectShown(trial, key("showA"), RowTag::A, "after insert");
        if (!trial.update.empty()) {
            EXPECT_EQ(key("update"), std::vector<std::string>{"TRUE"}) << Named(trial);
            ExpectShown(trial, key("showU"), RowTag::U, "after update");
        }
        const auto rows = client.Run("select * from " + trial.bracketed);
        if (!trial.del.empty()) {
            EXPECT_EQ(key("delete"), std::vector<std::string>{"TRUE"}) << Named(trial);
            for (const std::string& line : key("showGone"))
                EXPECT_EQ(line.substr(line.find('|') + 1), "") << Named(trial) << ": A is gone";
            ASSERT_EQ(rows.rows.size(), 1u) << Named(trial) << ": B alone is left";
            EXPECT_EQ(testing::RowDifferences(trial, rows, 0, RowTag::B), "") << Named(trial) << " in the database";
        }
        ExpectShown(trial, key("showB"), RowTag::B, "B at the end");
    }
}

// Show, then 修改 without touching an edit, changes no value: every table's
// program, built once and run under a German desktop's format settings
// against servers whose sessions start mdy, dmy and ydm (against a peer, its
// own), types each row's key, clicks show and update, and the row is
// what was inserted, shown the same under every date order.
TEST_P(LazarusRoundTrip, ShowThenSaveUnchangedKeepsEveryValueUnderEachDateOrder)
{
    const testing::SampleDatabase& database = GetParam();
    StartDatabase(database);
    const std::vector<TableTrial> trials = testing::PlanTrials(state, link, LinkPath(), OutputProfile::Lazarus,
                                                               {endpoint.host, endpoint.database, endpoint.user});
    ASSERT_FALSE(trials.empty());
    std::vector<testing::Endpoint> servers{endpoint};
    std::vector<std::unique_ptr<tds::TdsTestServer>> others;
    for (const tds::DateOrder order : {tds::DateOrder::Dmy, tds::DateOrder::Ydm}) {
        if (!server) break;
        tds::ServerOptions options = Options(database.fixtures);
        options.dateFormat = order;
        others.push_back(std::make_unique<tds::TdsTestServer>(options));
        others.back()->Start();
        servers.push_back(endpoint);
        servers.back().port = others.back()->Port();
    }
    std::vector<std::vector<std::string>> environments;
    for (const testing::Endpoint& each : servers) environments.push_back(Environment(each));
    const auto runs = BuildAndRun(trials, TrialsDriver(trials, SaveUnchangedBody, kGermanFormats), environments);
    ASSERT_EQ(runs.size(), servers.size()) << runs.front().log;

    const std::string saved = Utf8ToCodePage("修改成功");
    std::map<std::pair<int, std::string>, std::vector<std::string>> firstShown;
    for (size_t s = 0; s < servers.size(); ++s) {
        SCOPED_TRACE("server " + std::to_string(s) + " of mdy, dmy, ydm");
        ASSERT_TRUE(runs[s].ok) << runs[s].log;
        auto lines = Lines(runs[s].output);
        testing::TrialClient client(servers[s]);
        for (const TableTrial& trial : trials) {
            const auto key = [&](const std::string& step) { return lines[{trial.number, step}]; };
            EXPECT_TRUE(key("error").empty()) << Named(trial) << ": " << CodePageToUtf8(key("error").front());
            const auto rows = client.Run("select * from " + trial.bracketed);
            for (const char* tag : {"A", "B"}) {
                const RowTag row = *tag == 'A' ? RowTag::A : RowTag::B;
                EXPECT_EQ(key(std::string("show") + tag), std::vector<std::string>{""}) << Named(trial) << ": found";
                if (!trial.update.empty()) {
                    EXPECT_EQ(key(std::string("save") + tag), (std::vector<std::string>{"", saved})) << Named(trial);
                }
                EXPECT_EQ(testing::ClosestRowDifferences(trial, rows, row), "") << Named(trial) << " " << tag;
                auto& first = firstShown[{trial.number, tag}];
                if (s == 0) first = key(std::string("shown") + tag);
                EXPECT_EQ(key(std::string("shown") + tag), first) << Named(trial) << " " << tag << " shows the same";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SampleDatabases, LazarusRoundTrip, ::testing::ValuesIn(testing::SampleDatabases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace scribant
