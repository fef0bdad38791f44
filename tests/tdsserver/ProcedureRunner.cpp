/*
 * Runs the RPC calls that execute, prepare and release parameterized SQL. Call picks the procedure
 * by number or name, the handler reads its fixed parameters by position, and Run passes the text
 * with the remaining values to the statement runner. prepared_ keeps SQL and declarations by
 * handle, from the call that prepares a statement until the one that releases it. Call then closes
 * the reply with the status, any new handle and the DoneProc token, in that order.
 */
#include "ProcedureRunner.h"

#include "Bytes.h"
#include "SqlTranslator.h"

#include <algorithm>
#include <cctype>

namespace scribant::tds {

namespace {

std::string Lower(std::string text)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The reference points into `call`, so it must not outlive it. A missing or non-text parameter
// throws, which leaves Call before any closing tokens are written.
const std::string& TextParam(const RpcCall& call, size_t index)
{
    if (index >= call.params.size()) throw ProtocolError("procedure parameter missing");
    const auto* text = std::get_if<std::string>(&call.params[index].value);
    if (!text) throw ProtocolError("procedure parameter is not text");
    return *text;
}

// A first parameter that holds no integer, NULL included, reads as handle 0 instead of throwing.
int32_t HandleParam(const RpcCall& call)
{
    if (call.params.empty()) throw ProtocolError("procedure parameter missing");
    const auto* handle = std::get_if<int64_t>(&call.params[0].value);
    return handle ? static_cast<int32_t>(*handle) : 0;
}

ServerMessage Failure(int32_t number, std::string text, const std::string& procedure)
{
    ServerMessage message;
    message.number = number;
    message.text = std::move(text);
    message.procedure = procedure;
    return message;
}

// The values after the fixed parameters, named as the client named them or,
// failing that, in the order of the declaration list.
std::vector<NamedValue> Values(const RpcCall& call, size_t firstValue, const std::string& declarations)
{
    std::vector<std::string> declared = DeclaredParameterNames(declarations);
    std::vector<NamedValue> values;
    for (size_t i = firstValue; i < call.params.size(); ++i) {
        std::string name = call.params[i].name;
        size_t position = i - firstValue;
        // For sp_executesql firstValue is 2, so an unnamed params[3] has position 1 and takes
        // declared[1]. Unnamed values beyond the declarations keep an empty name.
        if (name.empty() && position < declared.size()) name = declared[position];
        values.push_back({name, call.params[i].value});
    }
    return values;
}

}  // namespace

StatementEnd ProcedureRunner::Call(Reply& reply, const RpcCall& call, bool lastInRequest)
{
    static const std::map<std::string, Procedure> kByName = {
        {"sp_executesql", Procedure::ExecuteSql}, {"sp_prepare", Procedure::Prepare},
        {"sp_execute", Procedure::Execute},       {"sp_prepexec", Procedure::PrepExec},
        {"sp_unprepare", Procedure::Unprepare},
    };
    static const std::map<uint16_t, Procedure> kById = {
        {10, Procedure::ExecuteSql}, {11, Procedure::Prepare},   {12, Procedure::Execute},
        {13, Procedure::PrepExec},   {15, Procedure::Unprepare},
    };
    Procedure procedure = Procedure::Unknown;
    // A number takes precedence: when it is unknown, the name is not tried.
    if (call.procId) {
        if (auto it = kById.find(*call.procId); it != kById.end()) procedure = it->second;
    } else if (auto it = kByName.find(Lower(call.procName)); it != kByName.end()) {
        procedure = it->second;
    }

    StatementEnd end = StatementEnd::Ok;
    switch (procedure) {
    case Procedure::ExecuteSql: end = ExecuteSql(reply, call); break;
    case Procedure::Prepare: end = Prepare(reply, call, false); break;
    case Procedure::PrepExec: end = Prepare(reply, call, true); break;
    case Procedure::Execute: end = Execute(reply, call); break;
    case Procedure::Unprepare: end = Unprepare(call); break;
    case Procedure::Unknown: {
        std::string name = call.procId ? "#" + std::to_string(*call.procId) : call.procName;
        reply.tokens.Error(Failure(2812, "Could not find stored procedure '" + name + "'.", ""));
        end = StatementEnd::Failed;
        break;
    }
    }
    // These two ends write no status or done token here; the caller has to act on the returned
    // value.
    if (end == StatementEnd::Cancelled || end == StatementEnd::Dropped) return end;

    bool failed = end == StatementEnd::Failed;
    reply.tokens.ReturnStatus(failed ? -6 : 0);
    // Prepare has already advanced nextHandle_: a statement stored under 7 leaves it at 8, so 7 is
    // reported. This happens for a failed statement too, as it was stored before it ran.
    if ((procedure == Procedure::Prepare || procedure == Procedure::PrepExec) && !call.params.empty())
        reply.tokens.ReturnIntValue(0, call.params[0].name, nextHandle_ - 1);
    // Only the last call of a request may carry the final flag; earlier ones announce that more
    // results follow.
    reply.tokens.Done(DoneKind::DoneProc, (lastInRequest ? kDoneFinal : kDoneMore) | (failed ? kDoneError : 0));
    return end;
}

StatementEnd ProcedureRunner::ExecuteSql(Reply& reply, const RpcCall& call)
{
    const std::string& sql = TextParam(call, 0);
    std::string declarations = call.params.size() > 1 ? TextParam(call, 1) : "";
    return Run(reply, sql, declarations, call, 2);
}

// sp_prepare(@handle OUTPUT, @params, @stmt [, @options]) and
// sp_prepexec(@handle OUTPUT, @params, @stmt, values...).
StatementEnd ProcedureRunner::Prepare(Reply& reply, const RpcCall& call, bool execute)
{
    // Read first because it also proves that params[1], used unchecked below, exists.
    const std::string& sql = TextParam(call, 2);
    bool noDeclarations = std::holds_alternative<std::monostate>(call.params[1].value);
    Prepared statement{sql, noDeclarations ? "" : TextParam(call, 1)};
    // Stored before anything runs, so the handle stays usable until sp_unprepare even if this
    // execution fails.
    prepared_[nextHandle_++] = statement;
    // Clients call sp_prepare alone to learn the result columns (ODBC's
    // SQLNumResultCols before SQLExecute), so it reports them as SQL Server does.
    if (!execute) return statements_.Describe(reply, statement.sql);
    return Run(reply, statement.sql, statement.declarations, call, 3);
}

// sp_execute(@handle, values...).
StatementEnd ProcedureRunner::Execute(Reply& reply, const RpcCall& call)
{
    int32_t handle = HandleParam(call);
    auto it = prepared_.find(handle);
    if (it == prepared_.end()) {
        reply.tokens.Error(Failure(8179, "Could not find prepared statement with handle " + std::to_string(handle) + ".",
                                   "sp_execute"));
        return StatementEnd::Failed;
    }
    // A copy, so the text passed to Run does not depend on the map entry staying in place.
    Prepared statement = it->second;
    return Run(reply, statement.sql, statement.declarations, call, 1);
}

StatementEnd ProcedureRunner::Unprepare(const RpcCall& call)
{
    // Erasing an unknown handle does nothing, and the call still succeeds with status 0.
    prepared_.erase(HandleParam(call));
    return StatementEnd::Ok;
}

StatementEnd ProcedureRunner::Run(Reply& reply, const std::string& sql, const std::string& declarations,
                                  const RpcCall& call, size_t firstValue)
{
    // Recorded ahead of execution, so the context has the text even when the statement fails.
    context_.RecordSql(sql);
    // Statements end with DoneInProc because they run inside a procedure; the closing DoneProc is
    // left to Call.
    return statements_.RunText(reply, sql, Values(call, firstValue, declarations), DoneKind::DoneInProc, false);
}

}  // namespace scribant::tds
