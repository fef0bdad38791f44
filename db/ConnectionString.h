#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/LinkFile.h"

namespace scribant {

// The server part of a "Data Source": host, "host,port", "host\instance",
// "(local)" or "." (this machine), optionally prefixed "tcp:".
struct ServerAddress {
    std::string host;
    std::optional<int> port;
    std::string instance;
};
ServerAddress ParseDataSource(std::string_view dataSource);

struct OdbcLogin {
    std::string connectionString;  // holds the password: never shown, logged or passed on a command line
    int loginTimeoutSeconds = 15;   // the link's "Connect Timeout"
    int queryTimeoutSeconds = 60;   // the link's "Command Timeout", for each query
};

// Maps a link's init string onto a DSN-less FreeTDS connection string. Every
// value is braced when it could otherwise end or add a key. Throws
// LinkFileError naming what cannot be used (another provider, no data source,
// integrated security without a password).
OdbcLogin MapLinkToOdbc(const InitString& link, const std::string& driver);

// Whether the link logs in with the user's Windows account: "SSPI" names
// Windows' security package and is the value OLE DB writes for this
// property; "True" and "Yes" are its boolean spellings.
bool UsesIntegratedSecurity(const InitString& link);

// A connection-string value as ODBC reads it back unchanged.
std::string OdbcValue(std::string_view value);

// The FreeTDS ODBC driver: $SCRIBANT_ODBC_DRIVER, else the driver library where
// Debian installs it, else the registered name "FreeTDS".
std::string FreeTdsDriver();

}  // namespace scribant
