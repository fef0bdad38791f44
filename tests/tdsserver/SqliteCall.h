#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace scribant::tds {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A value bound to ?1, ?2 ...: NULL, an integer or text.
using SqliteArgument = std::variant<std::monostate, int64_t, std::string_view>;

// Prepares `sql` and binds `arguments`. Throws std::runtime_error with
// SQLite's message when the statement does not prepare.
StatementPtr PrepareBound(sqlite3* db, std::string_view sql, std::initializer_list<SqliteArgument> arguments);

// Runs `sql` and steps to its first row: the statement positioned there, or
// nothing when there is none (a statement without result rows runs to its
// end). Throws std::runtime_error, naming `what`, when SQLite fails.
StatementPtr FirstRow(sqlite3* db, std::string_view what, std::string_view sql,
                      std::initializer_list<SqliteArgument> arguments = {});

// `name` as a SQLite identifier ("..." with quotes doubled) and `text` as a
// SQL string literal ('...' with apostrophes doubled).
std::string SqliteIdentifier(std::string_view name);
std::string SqliteLiteral(std::string_view text);

// Column `column` of the current row as text ("" for NULL).
std::string ColumnText(sqlite3_stmt* statement, int column);

}  // namespace scribant::tds
