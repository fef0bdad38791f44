/*
 * Opens the link and turns the result into an outcome for the front end, judging success by
 * Connected() after the attempt.
 */
#include "db/ConnectCommand.h"

#include "core/Error.h"
#include "db/Catalogue.h"

namespace scribant {

ConnectOutcome actLinkDBExecute(SessionState& state, DatabaseLink& link, const FilePath& linkFilePath)
{
    ConnectOutcome outcome;
    try {
        link.Open(linkFilePath);
    } catch (const ScribantError& e) {
        outcome.failureReason = e.Said();
    }
    if (link.Connected()) {
        // Emptied first, because Tables() may throw and would otherwise leave the old names.
        state.TableNames.clear();
        state.TableNames = link.Tables().Names();
        outcome.connected = true;
    } else {
        outcome.message = Message(MessageId::ConnectionFailed);
        outcome.editLink = true;
    }
    return outcome;
}

}  // namespace scribant
