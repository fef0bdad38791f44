#pragma once

#include <optional>
#include <string>

#include "core/Message.h"
#include "core/SessionState.h"
#include "db/DatabaseLink.h"

namespace scribant {

struct ConnectOutcome {
    bool connected = false;
    std::optional<Message> message;        // "Connection failed" after a failed connect, else nothing
    std::optional<Message> failureReason;  // why, for the command line; never holds a password
    bool editLink = false;      // the front end now offers the link file for editing
};

// Connect: opens the link afresh and, on success, replaces TableNames with the
// database's user tables. A failed connect closes the link and keeps the
// previous list. An error of the table query after a successful connect is
// thrown (TableNames is empty then).
ConnectOutcome actLinkDBExecute(SessionState& state, DatabaseLink& link, const FilePath& linkFilePath);

}  // namespace scribant
