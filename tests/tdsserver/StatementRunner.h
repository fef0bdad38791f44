#pragma once

#include "PacketIo.h"
#include "Reply.h"
#include "ServerContext.h"
#include "SessionState.h"

#include <string>
#include <vector>

namespace scribant::tds {

// How running a statement ended, and so what the request does next.
enum class StatementEnd {
    Ok,
    Failed,     // an ERROR token was sent; the rest of the request is skipped
    Cancelled,  // the client sent ATTENTION; the reply must end with its acknowledgement
    Dropped,    // the connection is to be closed without further reply
};

// Runs T-SQL statements for one session and writes their tokens: SET
// statements change the session's settings (SessionSettings.h), transaction
// statements are accepted without effect, USE reports a database change,
// everything else is translated and run in SQLite. The session starts with
// the server's date order. The fault modes
// that concern queries, and stalls, act here.
class StatementRunner {
public:
    StatementRunner(ServerContext& context, Channel& channel) : context_(context), channel_(channel)
    {
        session_.dateOrder = context.dateFormat;
    }

    // Runs each statement of `tsql` in turn, each ending in a `done` token;
    // `lastInRequest` says whether the final DONE closes the whole reply.
    StatementEnd RunText(Reply& reply, const std::string& tsql, const std::vector<NamedValue>& params, DoneKind done,
                         bool lastInRequest);

    // For sp_prepare: the column metadata of the first query in `tsql`, with
    // no rows, ended by a DONEINPROC; nothing for texts without a query.
    StatementEnd Describe(Reply& reply, const std::string& tsql);

    const std::string& Database() const { return session_.database; }
    void SetDatabase(std::string name) { session_.database = std::move(name); }

private:
    StatementEnd RunStatement(Reply& reply, const std::string& tsql, const std::vector<NamedValue>& params,
                              DoneKind done, uint16_t more);
    StatementEnd SendRows(Reply& reply, const StatementResult& result, DoneKind done, uint16_t more);
    StatementEnd WaitBeforeRow();
    StatementEnd AwaitAttention();
    StatementEnd Stall();
    void SendMalformedPacket();
    uint16_t CountBit() const { return session_.noCount ? 0 : kDoneCount; }

    ServerContext& context_;
    Channel& channel_;
    SessionState session_;
};

}  // namespace scribant::tds
