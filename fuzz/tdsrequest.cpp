// The TDS test server's request parsers: LOGIN7, SQL batch and RPC records
// of any bytes, for both wide (7.2+) and narrow field layouts. Invariants:
// they either parse or raise ProtocolError, never read outside the record,
// and what they return is valid UTF-8.
#include "Bytes.h"
#include "Login.h"
#include "RequestParser.h"
#include "fuzz/FuzzInput.h"

using namespace scribant::tds;

namespace {

bool ValidUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const TdsVersion version{(data[0] & 1) ? 0x74000004u : 0x71000001u};
    const std::span<const uint8_t> record(data + 1, size - 1);
    try {
        LoginRequest login = ParseLogin7(record);
        FUZZ_CHECK(ValidUtf8(login.userName) && ValidUtf8(login.password) && ValidUtf8(login.database));
    } catch (const ProtocolError&) {
    }
    try {
        FUZZ_CHECK(ValidUtf8(ParseSqlBatch(record, version)));
    } catch (const ProtocolError&) {
    }
    try {
        for (const RpcCall& call : ParseRpcRequest(record, version))
            for (const RpcParam& param : call.params) FUZZ_CHECK(ValidUtf8(param.name));
    } catch (const ProtocolError&) {
    }
    return 0;
}
