/*
 * Derives the starting host, database and user of a generated connection from a link.
 * ConnectionDefaultsFromFile reads the file and leaves the mapping to ConnectionDefaultsOf.
 */
#include "db/LinkDefaults.h"

#include "core/Error.h"
#include "db/ConnectionString.h"

namespace scribant {

ConnectionDefaults ConnectionDefaultsOf(const InitString& link)
{
    ConnectionDefaults defaults;
    if (auto source = link.Get("Data Source")) {
        const ServerAddress server = ParseDataSource(*source);
        defaults.hostName = server.host;
        // "db1\sales" stays as it is, while "db1,1433" becomes "db1:1433", with a colon for the
        // comma.
        if (!server.instance.empty()) defaults.hostName += "\\" + server.instance;
        if (server.port) defaults.hostName += ":" + std::to_string(*server.port);
    }
    defaults.databaseName = link.Get("Initial Catalog").value_or("");
    defaults.userName = link.Get("User ID").value_or("");
    return defaults;
}

ConnectionDefaults ConnectionDefaultsFromFile(const std::string& linkPath)
{
    try {
        return ConnectionDefaultsOf(ReadLinkFile(linkPath));
    } catch (const ScribantError&) {
        return {};
    }
}

}  // namespace scribant
