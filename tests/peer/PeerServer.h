#pragma once

#include <optional>
#include <string>

namespace scribant::testing {

// Where a test's SQL Server is and how to log in to its database.
struct Endpoint {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string user = "sa";
    std::string password;
    std::string database;
    int commandTimeoutSeconds = 0;  // the link's Command Timeout; 0: none written
};

// The external SQL Server the database tests and round trips use in place of
// the TDS test server, named by the environment: SCRIBANT_PEER_HOST (set and
// not empty: there is one), SCRIBANT_PEER_PORT (1433 unless set),
// SCRIBANT_PEER_USER (sa unless set) and SCRIBANT_PEER_PASSWORD. Nothing
// when SCRIBANT_PEER_HOST is unset. The database is left empty. Throws
// std::runtime_error for a port that is no number.
const std::optional<Endpoint>& PeerServer();

// Writes the data link file `path` (as Scribant reads it) that logs in to
// the endpoint's database.
void WriteEndpointLink(const std::string& path, const Endpoint& endpoint);

// An ODBC connection string for the endpoint through FreeTDS's driver, with
// UTF-8 client text and TDS 7.4.
std::string OdbcConnectionString(const Endpoint& endpoint);

}  // namespace scribant::testing
