#pragma once

#include "TdsTestServer.h"

#include <cstdint>
#include <string>

namespace scribant::tds {

// What the server says it is: in PRELOGIN and LOGINACK, and through
// serverproperty(), @@version and @@microsoftversion.
struct ServerIdentity {
    uint8_t major = 0;
    uint8_t minor = 0;
    uint16_t build = 0;
    std::string productVersion;  // serverproperty('ProductVersion')
    std::string productLevel;    // serverproperty('ProductLevel')
    std::string edition;         // serverproperty('Edition')
    std::string versionText;     // @@version

    // @@microsoftversion: major, minor and build in one integer.
    int64_t MicrosoftVersion() const { return int64_t{major} << 24 | int64_t{minor} << 16 | build; }
};

// SQL Server 2000 SP4 for SqlServer2000, SQL Server 2014 RTM for SystemViews.
const ServerIdentity& IdentityOf(CatalogueMode mode);

}  // namespace scribant::tds
