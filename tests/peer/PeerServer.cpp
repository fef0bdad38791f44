/*
 * Supplies the address and login of an external SQL Server from environment variables, and turns
 * an endpoint into the two forms clients connect with: a data link file and an ODBC connection
 * string. The variables are read once per process, while the two writers work on whatever endpoint
 * they are given, so a caller sets the database in its own copy first.
 */
#include "tests/peer/PeerServer.h"

#include <cstdlib>
#include <stdexcept>

#include "db/LinkFile.h"
#include "tests/tdsserver/OdbcTestClient.h"

namespace scribant::testing {

namespace {

std::string Variable(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset and takes the fallback.
    return value && *value ? value : fallback;
}

int Port(const std::string& text)
{
    try {
        size_t used = 0;
        const int port = std::stoi(text, &used);
        // The whole text has to be the number: "1433x" stops stoi after four characters and is
        // refused. Text without digits or beyond int's range makes stoi throw a logic_error, which
        // ends in the same message below.
        if (used == text.size() && port > 0 && port < 65536) return port;
    } catch (const std::logic_error&) {
    }
    throw std::runtime_error("SCRIBANT_PEER_PORT is no port: " + text);
}

std::optional<Endpoint> FromEnvironment()
{
    const std::string host = Variable("SCRIBANT_PEER_HOST", "");
    // Without a host the port is never parsed, so a bad port alone does not throw.
    if (host.empty()) return std::nullopt;
    return Endpoint{host, Port(Variable("SCRIBANT_PEER_PORT", "1433")), Variable("SCRIBANT_PEER_USER", "sa"),
                    Variable("SCRIBANT_PEER_PASSWORD", ""), ""};
}

// An ODBC attribute value in braces, so that ; and = in it stay its own.
std::string Braced(const std::string& value)
{
    std::string text = "{";
    // A closing brace is doubled so that it does not end the value: a}b;c becomes {a}}b;c}.
    for (char c : value) text += c == '}' ? std::string("}}") : std::string(1, c);
    return text + "}";
}

}  // namespace

const std::optional<Endpoint>& PeerServer()
{
    // Later changes to the environment go unseen once this has succeeded. If it throws, the next
    // call tries again.
    static const std::optional<Endpoint> peer = FromEnvironment();
    return peer;
}

void WriteEndpointLink(const std::string& path, const Endpoint& endpoint)
{
    InitString init;
    init.Set("Provider", "SQLOLEDB.1");
    init.Set("Persist Security Info", "True");
    init.Set("User ID", endpoint.user);
    init.Set("Password", endpoint.password);
    init.Set("Initial Catalog", endpoint.database);
    init.Set("Data Source", endpoint.host + "," + std::to_string(endpoint.port));
    if (endpoint.commandTimeoutSeconds > 0) init.Set("Command Timeout", std::to_string(endpoint.commandTimeoutSeconds));
    WriteLinkFile(FilePath::FromUtf8(path), init);
}

std::string OdbcConnectionString(const Endpoint& endpoint)
{
    return "DRIVER={" + tds::DriverPath() + "};SERVER=" + Braced(endpoint.host) +
           ";PORT=" + std::to_string(endpoint.port) + ";UID=" + Braced(endpoint.user) +
           ";PWD=" + Braced(endpoint.password) + ";DATABASE=" + Braced(endpoint.database) +
           ";TDS_Version=7.4;ClientCharset=UTF-8";
}

}  // namespace scribant::testing
