#pragma once

#include "SessionState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace scribant::tds {

struct IdentityCounter {
    int64_t seed = 1;
    int64_t increment = 1;
    std::optional<int64_t> last;  // the last value given out
};

// What the server functions share: the session whose statement runs (none
// while fixtures load), each table's identity counter by object id, the
// database's last timestamp value (@@DBTS) and its code page (empty: text is
// kept whole).
struct EngineState {
    SessionState* session = nullptr;
    std::map<int64_t, IdentityCounter> identities;
    int64_t lastRowVersion = 2000;
    std::string codePage;
};

// How scribant_raise words its failure, for the engine to turn back into a
// SQL Server message: the prefix, the number, ": ", the text.
inline constexpr std::string_view kRaisedErrorPrefix = "SQL Server error ";

// Adds the functions that act for the current session or fill columns:
// scope_identity(), db_name(), scribant_rowcount() (@@ROWCOUNT),
// scribant_language() (@@LANGUAGE), getdate(),
// getutcdate(), sysdatetime(), newid(), and for the write triggers
// scribant_next_identity(table id, largest value so far),
// scribant_next_rowversion() and scribant_raise(number, text), which fails
// the statement with that SQL Server error. Throws std::runtime_error when
// SQLite refuses one.
void AddSessionFunctions(sqlite3* db, EngineState& state);

}  // namespace scribant::tds
