/*
 * Derives the connection settings of generated code from a link, without opening a connection. The
 * ADO string is built key by key from an empty InitString, so a link property not named here, the
 * password included, doesn't reach it.
 */
#include "db/LinkDefaults.h"

#include "core/Error.h"
#include "db/ConnectionString.h"

namespace scribant {

std::string AdoConnectionString(const InitString& link)
{
    InitString ado;
    ado.Set("Provider", link.Get("Provider").value_or("SQLOLEDB.1"));
    if (UsesIntegratedSecurity(link)) ado.Set("Integrated Security", "SSPI");
    ado.Set("Persist Security Info", "False");
    // With integrated security the User ID is left out here, though ConnectionDefaultsOf still
    // fills userName.
    for (const char* key : {"User ID", "Initial Catalog", "Data Source"})
        if (auto value = link.Get(key); value && !(UsesIntegratedSecurity(link) && std::string_view(key) == "User ID"))
            ado.Set(key, *value);
    return FormatInitString(ado);
}

ConnectionDefaults ConnectionDefaultsOf(const InitString& link)
{
    ConnectionDefaults defaults;
    if (auto source = link.Get("Data Source")) {
        const ServerAddress server = ParseDataSource(*source);
        defaults.hostName = server.host;
        if (!server.instance.empty()) defaults.hostName += "\\" + server.instance;
        if (server.port) defaults.hostName += ":" + std::to_string(*server.port);
    }
    defaults.databaseName = link.Get("Initial Catalog").value_or("");
    defaults.userName = link.Get("User ID").value_or("");
    defaults.integratedSecurity = UsesIntegratedSecurity(link);
    defaults.adoProvider = link.Get("Provider").value_or("SQLOLEDB.1");
    defaults.adoConnectionString = AdoConnectionString(link);
    return defaults;
}

ConnectionDefaults ConnectionDefaultsFromFile(const FilePath& linkPath)
{
    try {
        return ConnectionDefaultsOf(ReadLinkFile(linkPath));
    } catch (const ScribantError&) {
        return {};
    }
}

}  // namespace scribant
