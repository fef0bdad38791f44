#include "StatementRunner.h"

#include "SessionSettings.h"
#include "SqlTranslator.h"

namespace scribant::tds {

namespace {

ServerMessage Rejection()
{
    ServerMessage message;
    message.number = 50000;
    message.text = "Query rejected by the test server.";
    return message;
}

ServerMessage DatabaseChanged(const std::string& database)
{
    ServerMessage message;
    message.number = 5701;
    message.severity = 0;
    message.state = 2;
    message.text = "Changed database context to '" + database + "'.";
    return message;
}

}  // namespace

StatementEnd StatementRunner::RunText(Reply& reply, const std::string& tsql, const std::vector<NamedValue>& params,
                                      DoneKind done, bool lastInRequest)
{
    if (context_.TakeStall(tsql)) return Stall();
    std::vector<std::string> statements = SplitStatements(tsql);
    if (statements.empty()) {
        reply.tokens.Done(done, lastInRequest ? kDoneFinal : kDoneMore);
        return StatementEnd::Ok;
    }
    for (size_t i = 0; i < statements.size(); ++i) {
        bool last = lastInRequest && i + 1 == statements.size();
        StatementEnd end = RunStatement(reply, statements[i], params, done, last ? kDoneFinal : kDoneMore);
        if (end != StatementEnd::Ok) return end;
    }
    return StatementEnd::Ok;
}

StatementEnd StatementRunner::Describe(Reply& reply, const std::string& tsql)
{
    for (const std::string& statement : SplitStatements(tsql)) {
        if (ClassifyStatement(statement) != StatementKind::Query) continue;
        EngineOutcome outcome = context_.engine.Describe(TranslateToSqlite(statement, context_.engine.Names(), context_.engine.CodePage()));
        if (auto* error = std::get_if<ServerMessage>(&outcome)) {
            reply.tokens.Error(*error);
            reply.tokens.Done(DoneKind::DoneInProc, kDoneMore | kDoneError);
            return StatementEnd::Failed;
        }
        const auto& result = std::get<StatementResult>(outcome);
        if (!result.hasColumns) break;
        reply.tokens.ColumnMetadata(result.columns);
        reply.tokens.Done(DoneKind::DoneInProc, kDoneMore);
        break;
    }
    return StatementEnd::Ok;
}

StatementEnd StatementRunner::RunStatement(Reply& reply, const std::string& tsql,
                                           const std::vector<NamedValue>& params, DoneKind done, uint16_t more)
{
    // A failed statement ends a batch; inside a procedure the DONEPROC follows.
    uint16_t failedMore = done == DoneKind::DoneInProc ? more : kDoneFinal;
    switch (ClassifyStatement(tsql)) {
    case StatementKind::Set:
        if (std::optional<ServerMessage> error = ApplySetStatement(tsql, session_)) {
            reply.tokens.Error(*error);
            reply.tokens.Done(done, failedMore | kDoneError);
            return StatementEnd::Failed;
        }
        reply.tokens.Done(done, more);
        return StatementEnd::Ok;
    case StatementKind::Empty:
    case StatementKind::Transaction:
        reply.tokens.Done(done, more);
        return StatementEnd::Ok;
    case StatementKind::Use: {
        std::string target = UseTarget(tsql);
        reply.tokens.EnvChangeDatabase(target, session_.database);
        reply.tokens.Info(DatabaseChanged(target));
        session_.database = target;
        reply.tokens.Done(done, more);
        return StatementEnd::Ok;
    }
    case StatementKind::Query:
        break;
    }

    Fault fault = context_.CurrentFault();
    if (fault == Fault::MalformedPacket) {
        SendMalformedPacket();
        return StatementEnd::Dropped;
    }
    EngineOutcome outcome =
        fault == Fault::RejectQueries
            ? EngineOutcome{Rejection()}
            : context_.engine.Run(TranslateToSqlite(tsql, context_.engine.Names(), context_.engine.CodePage()), params, session_);
    if (auto* error = std::get_if<ServerMessage>(&outcome)) {
        reply.tokens.Error(*error);
        reply.tokens.Done(done, failedMore | kDoneError);
        return StatementEnd::Failed;
    }
    const auto& result = std::get<StatementResult>(outcome);
    if (!result.hasColumns) {
        reply.tokens.Done(done, more | CountBit(), session_.noCount ? 0 : static_cast<uint64_t>(result.changedRows));
        return StatementEnd::Ok;
    }
    return SendRows(reply, result, done, more);
}

StatementEnd StatementRunner::SendRows(Reply& reply, const StatementResult& result, DoneKind done, uint16_t more)
{
    Fault fault = context_.CurrentFault();
    size_t rowsToSend = fault == Fault::DropMidResult ? result.rows.size() / 2 : result.rows.size();
    reply.tokens.ColumnMetadata(result.columns);
    for (size_t i = 0; i < rowsToSend; ++i) {
        if (fault == Fault::SlowRows) {
            reply.Push();  // the client sees each row as it comes
            if (StatementEnd end = WaitBeforeRow(); end != StatementEnd::Ok) return end;
        }
        reply.tokens.Row(result.columns, result.rows[i]);
        reply.Flow();
    }
    if (fault == Fault::DropMidResult) {
        reply.Push();
        return StatementEnd::Dropped;
    }
    reply.tokens.Done(done, more | CountBit(), session_.noCount ? 0 : result.rows.size());
    return StatementEnd::Ok;
}

// Sleeps the row delay, but gives up as soon as the client cancels (its
// ATTENTION arrives) or the server stops.
StatementEnd StatementRunner::WaitBeforeRow()
{
    switch (channel_.WaitReadable(context_.rowDelayMs)) {
    case Channel::Wait::TimedOut: return StatementEnd::Ok;
    case Channel::Wait::Stopped: return StatementEnd::Dropped;
    case Channel::Wait::Ready: break;
    }
    return AwaitAttention();
}

// Reads the client's next message, which while a request runs can only be
// its ATTENTION.
StatementEnd StatementRunner::AwaitAttention()
{
    std::optional<Message> message = ReadMessage(channel_);
    if (!message) return StatementEnd::Dropped;
    if (message->type != static_cast<uint8_t>(PacketType::Attention))
        throw ProtocolError("new request while one was running");
    return StatementEnd::Cancelled;
}

// Answers nothing until the client cancels. Its ATTENTION is acknowledged,
// or, when the options say so, met with silence until the client closes the
// connection or the server stops.
StatementEnd StatementRunner::Stall()
{
    StatementEnd end = AwaitAttention();
    if (end != StatementEnd::Cancelled || context_.stalledAttention == StalledAttention::Acknowledge) return end;
    while (ReadMessage(channel_)) {
    }
    return StatementEnd::Dropped;
}

// A reply packet whose header gives a length shorter than the header itself,
// followed by bytes that are no token. The session then just waits for the
// client to give up, so the client's error comes from the bad packet and not
// from a closed socket.
void StatementRunner::SendMalformedPacket()
{
    const uint8_t packet[] = {static_cast<uint8_t>(PacketType::TabularResult), 0x01, 0x00, 0x04, 0x00, 0x33, 0x01, 0x00,
                              0xEE, 0x00, 0x13, 0x37, 0xEE, 0xEE};
    channel_.WriteAll(packet);
    try {
        while (ReadMessage(channel_)) {
        }
    } catch (const ProtocolError&) {
    }
}

}  // namespace scribant::tds
