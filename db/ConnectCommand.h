#pragma once

#include <string>

#include "core/SessionState.h"
#include "db/DatabaseLink.h"

namespace scribant {

struct ConnectOutcome {
    bool connected = false;
    std::string message;        // "连接失败" after a failed connect, else empty
    std::string failureReason;  // why, for logs and the command line; never holds a password
    bool editLink = false;      // the front end now offers the link file for editing
};

// Connect: opens the link afresh and, on success, replaces TableNames with the
// database's user tables. A failed connect closes the link and keeps the
// previous list. An error of the table query after a successful connect is
// thrown (TableNames is empty then).
ConnectOutcome actLinkDBExecute(SessionState& state, DatabaseLink& link, const std::string& linkFilePath);

}  // namespace scribant
