#include "SqlEngine.h"

#include "CatalogueCompletion.h"
#include "CatalogueFunctions.h"
#include "CatalogueModes.h"
#include "ConversionFunctions.h"
#include "ConvertFunction.h"
#include "DdlLoader.h"
#include "ExactTypes.h"
#include "SqliteCall.h"
#include "StoredNumbers.h"
#include "TdsTestServer.h"
#include "UnionTyping.h"
#include "WriteTriggers.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

#include <cctype>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace scribant::tds {

namespace {

// The sizes are compared first, so the one length passed on holds for both views, which need not
// end in a null character. Only ASCII letters are folded; other bytes must be equal.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

// The result points into `params`, so it lives no longer than that vector. With duplicate names
// the first one wins.
const SqlValue* FindParameter(const std::vector<NamedValue>& params, std::string_view name)
{
    for (const NamedValue& param : params)
        if (EqualsIgnoringAsciiCase(param.name, name)) return &param.value;
    return nullptr;
}

// SQLITE_TRANSIENT makes SQLite copy text and blobs during the call, so the value need not outlive
// the binding. `index` counts from 1, as SQLite's parameters do.
void Bind(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (auto* i = std::get_if<int64_t>(&value))
        sqlite3_bind_int64(statement, index, *i);
    else if (auto* d = std::get_if<double>(&value))
        sqlite3_bind_double(statement, index, *d);
    else if (auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else if (auto* b = std::get_if<Binary>(&value))
        sqlite3_bind_blob(statement, index, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(statement, index);
}

ServerMessage Message(int32_t number, uint8_t severity, std::string text)
{
    ServerMessage message;
    message.number = number;
    message.severity = severity;
    message.text = std::move(text);
    return message;
}

// Binds every parameter the statement names; an unknown name is an error
// on SQL Server too ("Must declare the scalar variable").
std::optional<ServerMessage> BindAll(sqlite3_stmt* statement, const std::vector<NamedValue>& params)
{
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        const SqlValue* value = name ? FindParameter(params, name) : nullptr;
        // A bare ? has no name and takes its value by position: parameter 2 reads params[1]. A
        // named parameter that is not found never falls back on its position.
        if (!name && static_cast<size_t>(i) <= params.size()) value = &params[static_cast<size_t>(i) - 1].value;
        if (!value) return Message(137, 15, "Must declare the scalar variable \"" + std::string(name ? name : "?") + "\".");
        Bind(statement, i, *value);
    }
    return std::nullopt;
}

// Reads by the storage class of this row's value, not by the column's declaration, so one column
// can give different alternatives from row to row. SQLite's text and blob pointers last only until
// the next step, hence the copies.
SqlValue ColumnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_NULL: return std::monostate{};
    case SQLITE_BLOB: {
        auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
        return Binary(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    default: {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length comes from SQLite and is asked for after the text was fetched, so text with
        // embedded null characters stays whole.
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

// Searches for parts of the declared name, so "varbinary blob" gives Binary and "smallint" gives
// Int. SQLite has no declared type for an expression; that null becomes an empty string and ends
// as Text.
ColumnType DeclaredType(const char* declared)
{
    std::string type = declared ? declared : "";
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* binary : {"BINARY", "IMAGE", "BLOB", "TIMESTAMP"})
        if (type.find(binary) != std::string::npos) return ColumnType::Binary;
    if (type.find("INT") != std::string::npos) return ColumnType::Int;
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
        type.find("DOUB") != std::string::npos)
        return ColumnType::Float;
    return ColumnType::Text;
}

// SQLite types values, not columns: pick the narrowest wire type that holds
// every value, falling back on the declared type when all are NULL.
ColumnType WireType(const std::vector<ResultRow>& rows, size_t column, const char* declared)
{
    // NULLs set none of these flags. The values 1 and 2.5 give Float, 1 and 3000000000 give BigInt
    // because the second exceeds 32 bits, and a blob beside a number gives Text. A single string
    // settles on Text at once.
    bool anyInteger = false, anyFloat = false, wide = false, anyBinary = false;
    for (const ResultRow& row : rows) {
        const SqlValue& value = row[column];
        if (std::holds_alternative<std::string>(value)) return ColumnType::Text;
        anyBinary = anyBinary || std::holds_alternative<Binary>(value);
        if (std::holds_alternative<double>(value)) anyFloat = true;
        if (auto* i = std::get_if<int64_t>(&value)) {
            anyInteger = true;
            wide = wide || *i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max();
        }
    }
    if (anyBinary) return anyInteger || anyFloat ? ColumnType::Text : ColumnType::Binary;
    if (anyFloat) return ColumnType::Float;
    if (anyInteger) return wide ? ColumnType::BigInt : ColumnType::Int;
    return DeclaredType(declared);
}

// Only the length of `prefix` is used, so the caller must already have checked that `text` starts
// with it; substr throws when the prefix is the longer one.
std::string After(std::string_view text, std::string_view prefix)
{
    return std::string(text.substr(prefix.size()));
}

// Column names, compared as SQL Server compares them: without regard to case.
struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return sqlite3_stricmp(a.c_str(), b.c_str()) < 0;
    }
};
using ColumnSet = std::set<std::string, NoCase>;

// Both sets are sorted by NoCase, so comparing them pairwise is enough, and sets of different
// sizes are unequal. The order in which an index lists its columns plays no part.
bool SameColumns(const ColumnSet& a, const ColumnSet& b)
{
    return std::ranges::equal(a, b, [](const std::string& x, const std::string& y) {
        return sqlite3_stricmp(x.c_str(), y.c_str()) == 0;
    });
}

}  // namespace

SqlEngine::SqlEngine(const std::vector<std::string>& fixtureScripts, const std::string& loginUser, CatalogueMode mode,
                     std::string codePage)
    : mode_(mode)
{
    state_.codePage = std::move(codePage);
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("cannot open SQLite in memory");
    try {
        LoadFixtures(fixtureScripts, loginUser);
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the connection has to be
        // closed here.
        sqlite3_close(db_);
        throw;
    }
}

void SqlEngine::LoadFixtures(const std::vector<std::string>& fixtureScripts, const std::string& loginUser)
{
    AddCatalogueFunctions(db_, loginUser, mode_);
    AddSessionFunctions(db_, state_);
    AddConversionFunctions(db_, state_);
    AddConvertFunction(db_);
    AddExactCollation(db_);
    std::vector<std::string> scripts{"ATTACH DATABASE ':memory:' AS INFORMATION_SCHEMA"};
    scripts.insert(scripts.end(), fixtureScripts.begin(), fixtureScripts.end());
    for (size_t i = 0; i < scripts.size(); ++i) {
        const std::string& script = scripts[i];
        try {
            if (script.starts_with(kTsqlFixtureMarker)) {
                for (const IdentitySeed& s : LoadDdlFixture(db_, std::string_view(script).substr(kTsqlFixtureMarker.size())))
                    state_.identities[s.tableId] = {s.seed, s.increment, std::nullopt};
                continue;
            }
        } catch (const std::exception& error) {
            throw std::runtime_error("fixture script " + std::to_string(i) + " failed: " + error.what());
        }
        char* error = nullptr;
        if (sqlite3_exec(db_, script.c_str(), nullptr, nullptr, &error) == SQLITE_OK) continue;
        std::string message = "fixture script " + std::to_string(i) + " failed: " + (error ? error : "?");
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
    CompleteCatalogue(db_);
    std::vector<TableName> tables = UserTables(db_);
    AddWriteTriggers(db_, tables);
    ApplyCatalogueMode(db_, mode_);
    names_ = ObjectNames(std::move(tables), sqlite3_stricmp(loginUser.c_str(), "sa") == 0 ? "dbo" : loginUser);
}

SqlEngine::~SqlEngine()
{
    // sqlite3_close refuses while a prepared statement is still open, so no statement may outlive
    // the method that prepared it.
    sqlite3_close(db_);
}

// Skips the write check and sets no session, unlike Run. A std::mutex cannot be locked twice by
// one thread, so a method that already holds it must call ExecuteLocked instead.
EngineOutcome SqlEngine::Execute(const std::string& sql, const std::vector<NamedValue>& params)
{
    std::lock_guard lock(mutex_);
    return ExecuteLocked(sql, params);
}

IdentityCounter SqlEngine::Identity(int64_t tableId)
{
    std::lock_guard lock(mutex_);
    // Uses find because operator[] would add an entry for an unknown id. The counter is returned
    // as a copy, so the caller can read it after the lock is gone.
    const auto found = state_.identities.find(tableId);
    return found == state_.identities.end() ? IdentityCounter{} : found->second;
}

EngineOutcome SqlEngine::Run(const std::string& sql, const std::vector<NamedValue>& params, SessionState& session)
{
    std::lock_guard lock(mutex_);
    // CheckWrite returns either the SQL to run, which is what gets executed below in place of
    // `sql`, or a refusal. A refusal returns before the session is touched, so its row count stays
    // as it was.
    std::variant<std::string, ServerMessage> checked =
        CheckWrite(sql, [this](std::string_view internalName) { return names_.FindInternal(internalName); });
    if (auto* refusal = std::get_if<ServerMessage>(&checked)) return *refusal;
    // The session belongs to the caller, so the pointer is set only for this statement and cleared
    // while the lock is still held.
    state_.session = &session;
    EngineOutcome outcome = ExecuteLocked(std::get<std::string>(checked), params);
    state_.session = nullptr;
    // A query that returns 3 rows sets the count to 3, and a write sets it to the rows changed.
    // After an error the old count remains.
    if (auto* result = std::get_if<StatementResult>(&outcome))
        session.rowCount = result->hasColumns ? static_cast<int64_t>(result->rows.size()) : result->changedRows;
    return outcome;
}

// The caller must hold mutex_. Only the first statement in `sql` is compiled and run, because the
// position where SQLite stopped reading is not asked for.
EngineOutcome SqlEngine::ExecuteLocked(const std::string& sql, const std::vector<NamedValue>& params)
{
    if (std::optional<std::string> missing = MissingSystemTable(sql, mode_)) return InvalidObject(*missing);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        return Failure();
    StatementPtr statement(raw);
    if (!statement) return StatementResult{};  // only blanks or comments
    if (auto unbound = BindAll(statement.get(), params)) return *unbound;
    return Step(statement.get());
}

EngineOutcome SqlEngine::Step(sqlite3_stmt* statement)
{
    StatementResult result;
    int columns = sqlite3_column_count(statement);
    result.hasColumns = columns > 0;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        ResultRow row;
        for (int c = 0; c < columns; ++c) row.push_back(ColumnValue(statement, c));
        result.rows.push_back(std::move(row));
    }
    // Any code other than SQLITE_DONE ends the loop as an error, and the rows gathered so far are
    // dropped with `result`.
    if (rc != SQLITE_DONE) return Failure();
    result.columns = Columns(statement, result.rows);
    if (!result.hasColumns) result.changedRows = sqlite3_changes(db_);
    return result;
}

// A column of money, decimal or datetime goes out in its exact type
// (ExactTypes.h). In SystemViews mode a UNION's text column of open type goes
// out as nvarchar(max), as Babelfish sends it (UnionTyping.h).
std::vector<ResultColumn> SqlEngine::Columns(sqlite3_stmt* statement, const std::vector<ResultRow>& rows) const
{
    // This list can be shorter than the column list, and is empty in the other modes, so it is
    // checked against its size before each use below.
    std::vector<bool> open =
        mode_ == CatalogueMode::SystemViews ? OpenUnionColumns(sqlite3_sql(statement)) : std::vector<bool>{};
    std::vector<ResultColumn> columns;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        auto index = static_cast<size_t>(c);
        const char* declared = sqlite3_column_decltype(statement, c);
        ResultColumn column{sqlite3_column_name(statement, c), WireType(rows, index, declared)};
        // The exact type replaces the one guessed from the values, but the column keeps the name
        // SQLite gave it.
        if (std::optional<ResultColumn> exact = ExactColumn(declared, rows, index))
            column = {column.name, exact->type, exact->precision, exact->scale};
        if (column.type == ColumnType::Text && index < open.size() && open[index]) column.type = ColumnType::LongText;
        columns.push_back(column);
    }
    return columns;
}

// The statement is prepared but never stepped, so its parameters can stay unbound. Columns gets no
// rows, which makes WireType fall back on the declared types. Blank SQL gives a result without
// columns.
EngineOutcome SqlEngine::Describe(const std::string& sql)
{
    std::lock_guard lock(mutex_);
    if (std::optional<std::string> missing = MissingSystemTable(sql, mode_)) return InvalidObject(*missing);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        return Failure();
    StatementPtr statement(raw);
    StatementResult result;
    if (statement) result.columns = Columns(statement.get(), {});
    result.hasColumns = !result.columns.empty();
    return result;
}

// Turns SQLite's last error into the message SQL Server gives for the same
// mistake, so clients see the familiar numbers and SQLSTATEs.
ServerMessage SqlEngine::Failure() const
{
    // This view points into SQLite's own buffer, which the next call on the connection may
    // overwrite, so whatever is kept must be copied first.
    std::string_view text = sqlite3_errmsg(db_);
    if (text.starts_with(kRaisedErrorPrefix)) {
        // What follows the prefix is a number, a colon with a space, and the message: "50000:
        // Stop" becomes number 50000 with the text "Stop".
        std::string_view rest = text.substr(kRaisedErrorPrefix.size());
        size_t colon = rest.find(": ");
        return Message(std::stoi(std::string(rest.substr(0, colon))), 16, std::string(rest.substr(colon + 2)));
    }
    // 26 is the length of the prefix just tested, which leaves only the column list.
    if (text.starts_with("UNIQUE constraint failed: ")) return DuplicateKey(text.substr(26));
    if (text.starts_with("no such table: ")) return InvalidObject(After(text, "no such table: "));
    if (text.starts_with("no such column: ")) {
        std::string column = After(text, "no such column: ");
        // Keeps what follows the last dot, so "o.Total" becomes "Total". Without a dot, rfind
        // returns npos, and adding 1 wraps to 0, which keeps the whole name.
        column = column.substr(column.rfind('.') + 1);
        return Message(207, 16, "Invalid column name '" + column + "'.");
    }
    if (text.starts_with("ambiguous column name: "))
        return Message(209, 16, "Ambiguous column name '" + After(text, "ambiguous column name: ") + "'.");
    if (text.starts_with("no such function: "))
        return Message(195, 15, "'" + After(text, "no such function: ") + "' is not a recognized function name.");
    if (text.starts_with("near \"") && text.ends_with("\": syntax error")) {
        // Cuts the 6 characters before the token and the 15 after it: near "FORM": syntax error
        // has 25 characters and leaves the 4 of FORM.
        std::string_view near = text.substr(6, text.size() - 6 - std::strlen("\": syntax error"));
        return Message(102, 15, "Incorrect syntax near '" + std::string(near) + "'.");
    }
    // Errors matching none of the patterns keep SQLite's own wording under number 102.
    return Message(102, 15, std::string(text));
}

ServerMessage SqlEngine::InvalidObject(const std::string& name)
{
    return Message(208, 16, "Invalid object name '" + name + "'.");
}

// SQLite names the columns of a broken unique index as "table.column, ...";
// SQL Server names the constraint or index, found here by those columns.

ServerMessage SqlEngine::DuplicateKey(std::string_view columns) const
{
    // The names are copied into strings before the query below runs, because `columns` views
    // SQLite's error buffer, which that query may overwrite.
    std::string internal;
    ColumnSet wanted;
    for (size_t start = 0; start < columns.size();) {
        // For "T.A, T.B" the first item ends at 3 and the next starts at 5. There find returns
        // npos, min turns it into the size 8, and start becomes 10, which ends the loop.
        size_t end = std::min(columns.find(", ", start), columns.size());
        std::string_view item = columns.substr(start, end - start);
        // The last dot separates table from column, so a table's internal name may itself contain
        // dots.
        size_t dot = item.rfind('.');
        internal = std::string(item.substr(0, dot));
        wanted.insert(std::string(item.substr(dot + 1)));
        start = end + 2;
    }
    const TableName* table = names_.FindInternal(internal);
    if (!table) return Message(2627, 14, "Violation of a unique key in object '" + internal + "'.");
    StatementPtr statement = PrepareBound(db_,
                                          "select i.name, i.status, c.name from sysindexes i join sysindexkeys k on "
                                          "k.id = i.id and k.indid = i.indid join syscolumns c on c.id = k.id and "
                                          "c.colid = k.colid where i.id = ?1 and (i.status & 2) <> 0",
                                          {table->id});
    // The query gives one row per index column, so a two-column index arrives as two rows that are
    // gathered under its name. The map sorts by name, so of two indexes over the same columns the
    // first by name is reported.
    std::map<std::string, std::pair<int64_t, ColumnSet>> indexes;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        auto& index = indexes[ColumnText(statement.get(), 0)];
        index.first = sqlite3_column_int64(statement.get(), 1);
        index.second.insert(ColumnText(statement.get(), 2));
    }
    std::string object = table->schema + "." + table->name;
    for (const auto& [name, index] : indexes) {
        if (!SameColumns(index.second, wanted)) continue;
        // The status bits tell a constraint from a plain index: 2048 is reported as a primary key
        // and 4096 as a unique constraint, both with error 2627. With neither bit set it is a
        // unique index, which has its own error, 2601.
        if (index.first & 2048)
            return Message(2627, 14, "Violation of PRIMARY KEY constraint '" + name + "'. Cannot insert duplicate key in object '" + object + "'.");
        if (index.first & 4096)
            return Message(2627, 14, "Violation of UNIQUE KEY constraint '" + name + "'. Cannot insert duplicate key in object '" + object + "'.");
        return Message(2601, 14, "Cannot insert duplicate key row in object '" + object + "' with unique index '" + name + "'.");
    }
    // Reached when no index has exactly the reported columns; the message then names only the
    // table.
    return Message(2627, 14, "Violation of a unique key in object '" + object + "'.");
}

}  // namespace scribant::tds
