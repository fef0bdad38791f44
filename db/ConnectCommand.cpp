/*
 * Opens the link for the connect action, turns a failed open into an outcome, and refreshes the
 * session's table names on success.
 */
#include "db/ConnectCommand.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "db/Catalogue.h"

namespace scribant {

ConnectOutcome actLinkDBExecute(SessionState& state, DatabaseLink& link, const std::string& linkFilePath)
{
    ConnectOutcome outcome;
    try {
        link.Open(linkFilePath);
    } catch (const ScribantError& e) {
        outcome.failureReason = e.what();
    }
    // Open drops the former connection before it can throw, so an old connection never passes for
    // success.
    if (link.Connected()) {
        state.TableNames.clear();
        state.TableNames = link.Tables().Names();
        outcome.connected = true;
    } else {
        outcome.message = Utf8ToCodePage("连接失败");
        outcome.editLink = true;
    }
    return outcome;
}

}  // namespace scribant
