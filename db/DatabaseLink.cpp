#include "db/DatabaseLink.h"

#include "core/Error.h"
#include "db/Catalogue.h"
#include "db/ConnectionString.h"
#include "db/LinkFile.h"

namespace scribant {

void DatabaseLink::Open(const std::string& linkFilePath)
{
    Close();
    lastLinkFile_ = linkFilePath;
    OdbcLogin login = MapLinkToOdbc(ReadLinkFile(linkFilePath), FreeTdsDriver());
    if (timeouts_.loginSeconds) login.loginTimeoutSeconds = *timeouts_.loginSeconds;
    connection_ = std::make_unique<OdbcConnection>(login, timeouts_.querySeconds);
}

OdbcConnection& DatabaseLink::Connection()
{
    if (connection_) return *connection_;
    if (!lastLinkFile_) throw ScribantError("Not connected to a database");
    try {
        Open(*lastLinkFile_);
    } catch (const LinkFileError& e) {
        throw ScribantError(e.message);
    }
    return *connection_;
}

TableColumns LinkedColumns::ReadColumns(const std::string& tableName)
{
    return ReadTableColumns(link_.Connection(), tableName);
}

}  // namespace scribant
