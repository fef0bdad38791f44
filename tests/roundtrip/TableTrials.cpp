/*
 * Plans a round trip for the tables of a linked database, and runs and checks its statements.
 * Planning generates a project per table, takes the method and edit names from the unit's text,
 * and adds the catalogue's columns, key and sizes. The key and the identity are kept as indexes
 * into the trial's columns, so the order of those columns must not change afterwards. The client
 * sends SQL and returns rows in the code page, which the comparing functions check against the
 * values ValueIn gives for a row.
 */
#include "tests/roundtrip/TableTrials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/CodePage.h"
#include "core/Text.h"
#include "db/Catalogue.h"
#include "generate/Commands.h"
#include "tests/peer/DdlScript.h"
#include "tests/tdsserver/OdbcTestClient.h"

namespace scribant::testing {

namespace {

// PlanTrials stores the opposite of this result as the column's `written` flag, which also decides
// what RowDifferences compares.
bool NotWritten(const Column& column)
{
    for (const char* type : {"timestamp", "rowversion", "geography", "geometry"})
        if (EqualsIgnoringAsciiCase(column.type, type)) return true;
    return column.identity || column.computed;
}

// The sizes syscolumns gives each column of the table. Some servers name
// the columns there in lower case, and give a text column no precision: its
// characters then follow from its length in bytes.
void ReadSizes(OdbcConnection& connection, const std::string& bracketed, std::vector<TrialColumn>& columns)
{
    for (const Row& row : connection.Query(
             "select c.name, c.prec, c.scale, c.length from syscolumns c where c.id = object_id(?)", {bracketed}))
        for (TrialColumn& column : columns)
            if (EqualsIgnoringAsciiCase(column.column.name, row.at(0))) {
                // A column that no row matches keeps the zeros PlanTrials gave it.
                column.prec = std::atoi(row.at(1).c_str());
                column.scale = std::atoi(row.at(2).c_str());
                column.length = std::atoi(row.at(3).c_str());
                // An nvarchar of 20 bytes gets 10 characters, a varchar of 20 bytes gets 20. A
                // length of -1 leaves the precision at 0.
                if (column.prec == 0 && column.length > 0)
                    column.prec = column.column.type.starts_with('n') ? column.length / 2 : column.length;
            }
}

// The name of the first method declared as `head` + name + "(".
std::string MethodNamed(const std::string& pas, const std::string& head)
{
    // The line break and four spaces tie the match to an indented declaration. They are 6
    // characters, so the search for the space after the keyword starts at at + 6: "procedure
    // ShowStaff(" gives "ShowStaff". Without a match the name is empty.
    const size_t at = pas.find("\r\n    " + head);
    if (at == std::string::npos) return {};
    const size_t start = pas.find(' ', at + 6) + 1;
    return pas.substr(start, pas.find('(', start) - start);
}

// The edits the form class declares, in order: "    edtName: TEdit;".
std::vector<std::string> EditsOf(const std::string& pas)
{
    std::vector<std::string> edits;
    std::istringstream lines(pas);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // In "    edtName: TEdit;" the colon is at 11, so 7 characters from 4 on give "edtName".
        if (line.starts_with("    edt") && line.find(": TEdit;") != std::string::npos) edits.push_back(line.substr(4, line.find(':') - 4));
    }
    return edits;
}

TableTrial Generate(SessionState& state, ColumnSource& source, int number, const std::string& listName,
                    OutputProfile profile, const ConnectionDefaults& connection)
{
    TableTrial trial;
    trial.number = number;
    trial.listName = listName;
    MainWindowInputs inputs;
    inputs.project.edtUnitName = trial.UnitName();
    inputs.project.edtFormName = trial.FormName();
    inputs.project.edtFormCaption = Utf8ToCodePage("员工信息 O'Brien");
    inputs.project.cbProfile = profile;
    inputs.connection = connection;
    inputs.dataAccess.edtTabName = listName;
    // With the buttons that run the methods, so that each table's project
    // holds everything the program can generate for it.
    inputs.dataAccess.cbTableButtons = true;
    GeneratedProject generated;
    actGenCodeExecute(state, inputs, generated, &source);
    ProjectTexts& tabs = generated.texts;
    trial.pas = tabs.unit;
    trial.form = tabs.form;
    trial.program = tabs.program;
    trial.lpi = tabs.projectFile;
    // The names are read from the generated unit, not built from the table's name, so they are the
    // ones the unit really declares.
    trial.show = MethodNamed(trial.pas, "procedure Show");
    trial.insert = MethodNamed(trial.pas, "function Insert");
    trial.update = MethodNamed(trial.pas, "function Update");
    trial.del = MethodNamed(trial.pas, "function Del");
    trial.edits = EditsOf(trial.pas);
    return trial;
}

}  // namespace

Value TableTrial::ValueIn(const TrialColumn& column, RowTag row) const
{
    // Keeps the key steady where the rows must share it. With a key of two columns, B takes A's
    // value in the first and its own in the second, while U takes A's in both. The last key column
    // is recognised by its address, so `column` must be an element of this trial's `columns`; a
    // copy would never match.
    if (column.key) {
        const bool last = &column == &columns[key.back()];
        if (row == RowTag::U || (row == RowTag::B && !last)) row = RowTag::A;
    }
    return ValueOf(column, row);
}

std::vector<Value> TableTrial::KeyOf(RowTag row) const
{
    std::vector<Value> values;
    for (size_t index : key) values.push_back(ValueIn(columns[index], row));
    return values;
}

std::vector<TableTrial> PlanTrials(SessionState& state, DatabaseLink& link, const FilePath& linkPath,
                                   OutputProfile profile, const ConnectionDefaults& connection)
{
    // The link must be open before the table list and the columns are read through its connection.
    link.Open(linkPath);
    const TableList list = TableList::Load(link.Connection());
    const std::map<std::string, TableColumns> tables = ReadAllTableColumns(link.Connection(), list);
    LinkedColumns source(link, true);
    std::vector<TableTrial> trials;
    for (const CatalogueTable& table : list.Tables()) {
        const std::string listName = list.NameOf(table);
        TableTrial trial = Generate(state, source, static_cast<int>(trials.size()) + 1, listName, profile, connection);
        trial.bracketed = Bracketed(table.schema) + "." + Bracketed(table.name);
        const TableColumns& read = tables.at(listName);
        trial.keyed = !read.keyColumns.empty();
        for (const Column& column : read.columns) {
            const bool key = std::find(read.keyColumns.begin(), read.keyColumns.end(), column.name) !=
                             read.keyColumns.end();
            // Taken before the push below, the size is the index this column is about to get. Only
            // the first identity column is kept.
            if (column.identity && trial.identity < 0) trial.identity = static_cast<int>(trial.columns.size());
            trial.columns.push_back({column, 0, 0, 0, key, !NotWritten(column)});
        }
        // The outer loop runs over the key's names, so `key` follows the key's order and not the
        // table's: for columns A, B and the key (B, A) it is {1, 0}. ValueIn relies on this for
        // the last key column.
        for (const std::string& name : read.keyColumns)
            for (size_t i = 0; i < trial.columns.size(); ++i)
                if (trial.columns[i].column.name == name) trial.key.push_back(i);
        // A table without a key is shown by its first column.
        if (!trial.keyed && !trial.columns.empty()) {
            // `keyed` stays false, so a trial with this substitute key can still be told from one
            // with a real key.
            trial.columns.front().key = true;
            trial.key = {0};
        }
        // Has to follow the loop that fills `columns`, since it only updates entries already
        // there.
        ReadSizes(link.Connection(), trial.bracketed, trial.columns);
        trials.push_back(std::move(trial));
    }
    return trials;
}

struct TrialClient::Impl {
    tds::OdbcConnection odbc;
};

TrialClient::TrialClient(const Endpoint& server) : impl_(new Impl)
{
    // Set before connecting, so that FreeTDS reads an empty configuration; the 0 keeps a value the
    // environment already has.
    setenv("FREETDSCONF", "/dev/null", 0);
    // A failed connection is recorded as a test failure, but does not stop the constructor or the
    // test.
    if (!impl_->odbc.Connect(OdbcConnectionString(server)))
        ADD_FAILURE() << "cannot connect: " << impl_->odbc.ConnectError().message;
}

TrialClient::~TrialClient() { delete impl_; }

TrialClient::Result TrialClient::Run(const std::string& sql)
{
    // The statement goes out as UTF-8, and column names and cells come back in the code page, the
    // encoding of the trial's values. A NULL cell stays distinct from an empty text.
    const tds::QueryResult result = impl_->odbc.Query(CodePageToUtf8(sql));
    Result out;
    out.ok = result.ok;
    out.error = result.error.message;
    for (const std::string& column : result.columns) out.columns.push_back(Utf8ToCodePage(column));
    for (const tds::Row& row : result.rows) {
        std::vector<Value>& values = out.rows.emplace_back();
        for (const tds::Cell& cell : row) values.push_back(cell ? Value(Utf8ToCodePage(*cell)) : std::nullopt);
    }
    return out;
}

// An empty result means that the row matches. Columns are found by name, so the select's column
// order does not matter, and those not written, such as an identity, are not compared.
std::string RowDifferences(const TableTrial& trial, const TrialClient::Result& result, size_t rowIndex, RowTag row)
{
    if (rowIndex >= result.rows.size()) return "no row " + std::to_string(rowIndex) + "\n";
    std::string differences;
    for (const TrialColumn& column : trial.columns) {
        if (!column.written) continue;
        auto at = std::find_if(result.columns.begin(), result.columns.end(),
                               [&](const std::string& name) { return EqualsIgnoringAsciiCase(name, column.column.name); });
        if (at == result.columns.end()) {
            differences += column.column.name + ": not read\n";
            continue;
        }
        const Value& read = result.rows[rowIndex][static_cast<size_t>(at - result.columns.begin())];
        const Value written = trial.ValueIn(column, row);
        if (!SameValue(column, written, read))
            differences += column.column.name + " (" + column.column.type + "): wrote " + Shown(written) + ", read " +
                           Shown(read) + "\n";
    }
    return differences;
}

std::string ClosestRowDifferences(const TableTrial& trial, const TrialClient::Result& result, RowTag row)
{
    std::string closest = "no row\n";
    for (size_t i = 0; i < result.rows.size(); ++i) {
        std::string differences = RowDifferences(trial, result, i, row);
        // The first row always replaces "no row"; a later one must have strictly fewer newlines,
        // so a tie keeps the earlier row. Counts of 3, 1 and 1 pick the second row, and a full
        // match, being empty, cannot be beaten.
        if (i == 0 || std::count(differences.begin(), differences.end(), '\n') <
                          std::count(closest.begin(), closest.end(), '\n'))
            closest = std::move(differences);
    }
    return closest;
}

}  // namespace scribant::testing
