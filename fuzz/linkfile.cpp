// The link file parser (UTF-16 and init-string syntax). Invariants: any bytes
// either parse or raise LinkFileError; what parses, written back in the
// standard format, parses to the same properties.
#include "db/ConnectionString.h"
#include "db/LinkFile.h"
#include "fuzz/FuzzInput.h"

using namespace scribant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    InitString init;
    try {
        init = ParseLinkFileBytes(bytes);
    } catch (const LinkFileError&) {
        return 0;
    }
    InitString again = ParseLinkFileBytes(LinkFileBytes(init));
    FUZZ_CHECK(again.Properties() == init.Properties());
    try {
        OdbcLogin login = MapLinkToOdbc(init, "FreeTDS");
        FUZZ_CHECK(login.loginTimeoutSeconds > 0 && login.loginTimeoutSeconds <= 300);
        FUZZ_CHECK(login.connectionString.starts_with("DRIVER={FreeTDS};SERVER={"));
    } catch (const LinkFileError&) {
    }
    return 0;
}
