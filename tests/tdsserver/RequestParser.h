#pragma once

#include "SqlValue.h"
#include "TdsVersion.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace scribant::tds {

// The text of a SQL batch request as UTF-8.
std::string ParseSqlBatch(std::span<const uint8_t> payload, TdsVersion version);

struct RpcParam {
    std::string name;  // "@P1", or empty when the client passes it by position
    bool output = false;
    SqlValue value;
};

// One procedure call; a request may hold several.
struct RpcCall {
    std::optional<uint16_t> procId;  // set when called by number (sp_executesql is 10)
    std::string procName;            // set when called by name
    std::vector<RpcParam> params;
};

// Reads every call of an RPC request. Parameter types understood: the integer
// and float types (fixed and nullable), CHAR/VARCHAR/NCHAR/NVARCHAR including
// their max (PLP) form, TEXT/NTEXT, BINARY/VARBINARY (max too) and IMAGE.
// Others throw ProtocolError.
std::vector<RpcCall> ParseRpcRequest(std::span<const uint8_t> payload, TdsVersion version);

}  // namespace scribant::tds
