#pragma once

#include "Reply.h"
#include "RequestParser.h"
#include "ServerContext.h"
#include "StatementRunner.h"

#include <cstdint>
#include <map>
#include <string>

namespace scribant::tds {

// Carries out RPC calls the way SQL Server does for the system procedures
// that clients use to run parameterised SQL: sp_executesql, sp_prepare,
// sp_execute, sp_prepexec and sp_unprepare. Any other procedure gets error
// 2812. Prepared handles belong to the session.
class ProcedureRunner {
public:
    ProcedureRunner(ServerContext& context, StatementRunner& statements) : context_(context), statements_(statements) {}

    StatementEnd Call(Reply& reply, const RpcCall& call, bool lastInRequest);

private:
    struct Prepared {
        std::string sql;
        std::string declarations;
    };
    enum class Procedure { ExecuteSql, Prepare, Execute, PrepExec, Unprepare, Unknown };

    StatementEnd ExecuteSql(Reply& reply, const RpcCall& call);
    StatementEnd Prepare(Reply& reply, const RpcCall& call, bool execute);
    StatementEnd Execute(Reply& reply, const RpcCall& call);
    StatementEnd Unprepare(const RpcCall& call);
    StatementEnd Run(Reply& reply, const std::string& sql, const std::string& declarations, const RpcCall& call,
                     size_t firstValue);

    ServerContext& context_;
    StatementRunner& statements_;
    std::map<int32_t, Prepared> prepared_;
    int32_t nextHandle_ = 1;
};

}  // namespace scribant::tds
