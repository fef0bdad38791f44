/*
 * Wraps the SQLite C calls for preparing, binding, stepping and reading, and builds quoted SQL
 * text. FirstRow prepares through PrepareBound and returns the statement still positioned on its
 * row, ready for ColumnText. The returned pointer owns the statement and finalizes it.
 */
#include "SqliteCall.h"

#include <sqlite3.h>

#include <stdexcept>

namespace scribant::tds {

void StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

StatementPtr PrepareBound(sqlite3* db, std::string_view sql, std::initializer_list<SqliteArgument> arguments)
{
    sqlite3_stmt* raw = nullptr;
    // The view need not end in a NUL, so its length is passed too.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    StatementPtr statement(raw);
    int index = 0;
    // Parameters count from 1. SQLITE_TRANSIENT has SQLite copy the text, which may be gone before
    // the statement is stepped.
    for (const SqliteArgument& argument : arguments) {
        ++index;
        if (auto* number = std::get_if<int64_t>(&argument))
            sqlite3_bind_int64(raw, index, *number);
        else if (auto* text = std::get_if<std::string_view>(&argument))
            sqlite3_bind_text(raw, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(raw, index);
    }
    return statement;
}

StatementPtr FirstRow(sqlite3* db, std::string_view what, std::string_view sql,
                      std::initializer_list<SqliteArgument> arguments)
{
    StatementPtr statement;
    try {
        statement = PrepareBound(db, sql, arguments);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(what) + ": " + error.what());
    }
    // Blank or comment-only SQL prepares without error to a null statement, which has nothing to
    // step.
    if (!statement) return nullptr;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) return statement;
    if (rc != SQLITE_DONE) throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
    return nullptr;
}

namespace {

std::string Quoted(std::string_view text, char quote)
{
    std::string quoted(1, quote);
    for (char c : text) {
        quoted += c;
        // Doubling keeps an inner quote from ending the text: it's becomes 'it''s'.
        if (c == quote) quoted += c;
    }
    return quoted + quote;
}

}  // namespace

std::string SqliteIdentifier(std::string_view name)
{
    return Quoted(name, '"');
}

std::string SqliteLiteral(std::string_view text)
{
    return Quoted(text, '\'');
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    // Asked for after the text, the byte count is that of its UTF-8 form.
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace scribant::tds
