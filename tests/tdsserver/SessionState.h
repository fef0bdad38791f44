#pragma once

#include "TdsTestServer.h"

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
    std::string language = "us_english";   // @@LANGUAGE, as SET LANGUAGE named it
    DateOrder dateOrder = DateOrder::Mdy;  // SET DATEFORMAT, or the language's order
};

}  // namespace scribant::tds
