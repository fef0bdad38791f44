#include "SqlEngine.h"

#include "CatalogueFunctions.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace scribant::tds {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

const SqlValue* FindParameter(const std::vector<NamedValue>& params, std::string_view name)
{
    for (const NamedValue& param : params)
        if (EqualsIgnoringAsciiCase(param.name, name)) return &param.value;
    return nullptr;
}

void Bind(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (auto* i = std::get_if<int64_t>(&value))
        sqlite3_bind_int64(statement, index, *i);
    else if (auto* d = std::get_if<double>(&value))
        sqlite3_bind_double(statement, index, *d);
    else if (auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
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
        if (!name && static_cast<size_t>(i) <= params.size()) value = &params[static_cast<size_t>(i) - 1].value;
        if (!value) return Message(137, 15, "Must declare the scalar variable \"" + std::string(name ? name : "?") + "\".");
        Bind(statement, i, *value);
    }
    return std::nullopt;
}

SqlValue ColumnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_NULL: return std::monostate{};
    default: {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

ColumnType DeclaredType(const char* declared)
{
    std::string type = declared ? declared : "";
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
    bool anyInteger = false, anyFloat = false, wide = false;
    for (const ResultRow& row : rows) {
        const SqlValue& value = row[column];
        if (std::holds_alternative<std::string>(value)) return ColumnType::Text;
        if (std::holds_alternative<double>(value)) anyFloat = true;
        if (auto* i = std::get_if<int64_t>(&value)) {
            anyInteger = true;
            wide = wide || *i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max();
        }
    }
    if (anyFloat) return ColumnType::Float;
    if (anyInteger) return wide ? ColumnType::BigInt : ColumnType::Int;
    return DeclaredType(declared);
}

std::string After(std::string_view text, std::string_view prefix)
{
    return std::string(text.substr(prefix.size()));
}

}  // namespace

SqlEngine::SqlEngine(const std::vector<std::string>& fixtureScripts, const std::string& loginUser)
{
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("cannot open SQLite in memory");
    try {
        AddCatalogueFunctions(db_, loginUser);
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
    std::vector<std::string> scripts{"ATTACH DATABASE ':memory:' AS INFORMATION_SCHEMA"};
    scripts.insert(scripts.end(), fixtureScripts.begin(), fixtureScripts.end());
    for (size_t i = 0; i < scripts.size(); ++i) {
        char* error = nullptr;
        if (sqlite3_exec(db_, scripts[i].c_str(), nullptr, nullptr, &error) == SQLITE_OK) continue;
        std::string message = "fixture script " + std::to_string(i) + " failed: " + (error ? error : "?");
        sqlite3_free(error);
        sqlite3_close(db_);
        throw std::runtime_error(message);
    }
}

SqlEngine::~SqlEngine()
{
    sqlite3_close(db_);
}

EngineOutcome SqlEngine::Execute(const std::string& sql, const std::vector<NamedValue>& params)
{
    std::lock_guard lock(mutex_);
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
    if (rc != SQLITE_DONE) return Failure();
    result.columns = Columns(statement, result.rows);
    if (!result.hasColumns) result.changedRows = sqlite3_changes(db_);
    return result;
}

std::vector<ResultColumn> SqlEngine::Columns(sqlite3_stmt* statement, const std::vector<ResultRow>& rows) const
{
    std::vector<ResultColumn> columns;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        ColumnType type = WireType(rows, static_cast<size_t>(c), sqlite3_column_decltype(statement, c));
        columns.push_back({sqlite3_column_name(statement, c), type});
    }
    return columns;
}

EngineOutcome SqlEngine::Describe(const std::string& sql)
{
    std::lock_guard lock(mutex_);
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
    std::string_view text = sqlite3_errmsg(db_);
    if (text.starts_with("no such table: ")) return Message(208, 16, "Invalid object name '" + After(text, "no such table: ") + "'.");
    if (text.starts_with("no such column: ")) {
        std::string column = After(text, "no such column: ");
        column = column.substr(column.rfind('.') + 1);
        return Message(207, 16, "Invalid column name '" + column + "'.");
    }
    if (text.starts_with("ambiguous column name: "))
        return Message(209, 16, "Ambiguous column name '" + After(text, "ambiguous column name: ") + "'.");
    if (text.starts_with("no such function: "))
        return Message(195, 15, "'" + After(text, "no such function: ") + "' is not a recognized function name.");
    if (text.starts_with("near \"") && text.ends_with("\": syntax error")) {
        std::string_view near = text.substr(6, text.size() - 6 - std::strlen("\": syntax error"));
        return Message(102, 15, "Incorrect syntax near '" + std::string(near) + "'.");
    }
    return Message(102, 15, std::string(text));
}

}  // namespace scribant::tds
