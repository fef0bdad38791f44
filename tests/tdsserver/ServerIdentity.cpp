/*
 * Holds two fixed server identities and selects one by catalogue mode.
 */
#include "ServerIdentity.h"

namespace scribant::tds {

const ServerIdentity& IdentityOf(CatalogueMode mode)
{
    // Function-local statics are built once, on first use, and live until the program ends, so
    // callers such as ServerContext may keep the returned reference. MicrosoftVersion() yields 8
    // << 24 | 2039 = 134219767 here.
    static const ServerIdentity kSqlServer2000{
        8,
        0,
        2039,
        "8.00.2039",
        "SP4",
        "Developer Edition",
        "Microsoft SQL Server  2000 - 8.00.2039 (Intel X86) \n\tMay  3 2005 23:18:38 \n\t"
        "Copyright (c) 1988-2003 Microsoft Corporation\n\tDeveloper Edition on Windows NT 5.1 "
        "(Build 2600: Service Pack 3)\n",
    };
    static const ServerIdentity kSqlServer2014{
        12,
        0,
        2000,
        "12.0.2000.8",
        "RTM",
        "Developer Edition (64-bit)",
        "Microsoft SQL Server 2014 - 12.0.2000.8 (X64) \n\tFeb 20 2014 20:04:26 \n\t"
        "Copyright (c) Microsoft Corporation\n\tDeveloper Edition (64-bit) on Windows NT 6.3 <X64> "
        "(Build 9600: )\n",
    };
    // Modes other than SystemViews get the 2000 identity.
    return mode == CatalogueMode::SystemViews ? kSqlServer2014 : kSqlServer2000;
}

}  // namespace scribant::tds
