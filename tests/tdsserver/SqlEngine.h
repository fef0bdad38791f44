#pragma once

#include "ObjectNames.h"
#include "SessionFunctions.h"
#include "SessionState.h"
#include "SqlValue.h"
#include "TdsTestServer.h"
#include "TokenWriter.h"
#include "WriteCheck.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace scribant::tds {

struct NamedValue {
    std::string name;  // "@P1"; matched without regard to case, as T-SQL does
    SqlValue value;
};

// The outcome of one SQLite statement. A statement without result columns
// (DDL, INSERT, ...) has hasColumns false and reports the rows it changed.
struct StatementResult {
    bool hasColumns = false;
    std::vector<ResultColumn> columns;
    std::vector<ResultRow> rows;
    int64_t changedRows = 0;
};

using EngineOutcome = std::variant<StatementResult, ServerMessage>;

// The in-memory SQLite database behind the server, shared by all sessions.
// An empty database named INFORMATION_SCHEMA is attached before the fixture
// scripts run, so they can create INFORMATION_SCHEMA.TABLE_CONSTRAINTS and
// queries can name it exactly as on SQL Server. object_id and quotename work
// as on SQL Server, resolving names for the login `loginUser`.
//
// A fixture is a SQLite script, or T-SQL DDL when it begins with
// kTsqlFixtureMarker (see TdsTestServer.h). Once all have run, the catalogue
// is completed (CatalogueCompletion.h), every catalogued table gets its
// write triggers (WriteTriggers.h), and the catalogue takes the form of
// `mode` (CatalogueModes.h).
class SqlEngine {
public:
    // Throws std::runtime_error naming the script and SQLite's message when a
    // fixture fails.
    // `codePage` is the database's (see ServerOptions::codePage).
    explicit SqlEngine(const std::vector<std::string>& fixtureScripts, const std::string& loginUser = "sa",
                       CatalogueMode mode = CatalogueMode::SqlServer2000, std::string codePage = {});
    ~SqlEngine();
    SqlEngine(const SqlEngine&) = delete;
    SqlEngine& operator=(const SqlEngine&) = delete;

    // Runs one SQLite statement with named parameters. SQLite's failures come
    // back as SQL Server messages (208 unknown table, 207 unknown column,
    // 137 undeclared variable, 102 otherwise); so does a system table the
    // catalogue mode lacks (208).
    EngineOutcome Execute(const std::string& sql, const std::vector<NamedValue>& params);

    // Runs one statement for a session, already translated with Names():
    // writes are checked first (WriteCheck.h), then run with the session's
    // identity value, database and @@ROWCOUNT at hand, which the statement
    // updates.
    EngineOutcome Run(const std::string& sql, const std::vector<NamedValue>& params, SessionState& session);

    // The user tables and their SQLite names; fixed once the fixtures ran.
    const ObjectNames& Names() const { return names_; }
    const std::string& CodePage() const { return state_.codePage; }

    // The seed and increment of the identity column of the table with
    // object id `tableId`, as its fixture declared them: 1 and 1 unless a
    // T-SQL fixture said otherwise.
    IdentityCounter Identity(int64_t tableId);

    // The result columns of a statement without running it, typed by their
    // declared types; what sp_prepare reports before any execution.
    EngineOutcome Describe(const std::string& sql);

private:
    void LoadFixtures(const std::vector<std::string>& fixtureScripts, const std::string& loginUser);
    EngineOutcome ExecuteLocked(const std::string& sql, const std::vector<NamedValue>& params);
    EngineOutcome Step(sqlite3_stmt* statement);
    std::vector<ResultColumn> Columns(sqlite3_stmt* statement, const std::vector<ResultRow>& rows) const;
    ServerMessage Failure() const;
    static ServerMessage InvalidObject(const std::string& name);
    ServerMessage DuplicateKey(std::string_view columns) const;

    std::mutex mutex_;
    const CatalogueMode mode_;
    sqlite3* db_ = nullptr;
    EngineState state_;
    ObjectNames names_;
};

}  // namespace scribant::tds
