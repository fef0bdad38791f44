#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace scribant::tds {

// What one session's statements leave behind for its next ones.
struct SessionState {
    std::string database = "master";       // the current database, as USE set it
    std::optional<int64_t> lastIdentity;   // SCOPE_IDENTITY() and @@IDENTITY; none before the first insert
    int64_t rowCount = 0;                  // @@ROWCOUNT: rows the last statement touched or returned
    bool noCount = false;                  // SET NOCOUNT ON: DONE tokens carry no row count
};

}  // namespace scribant::tds
