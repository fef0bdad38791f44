/*
 * Keeps one connection that is opened again on demand. Connection() replaces a closed or broken
 * one, Tables() loads the list once per opening, and LinkedColumns answers from its own map or by
 * queries for the single table.
 */
#include "db/DatabaseLink.h"

#include <utility>

#include "core/Error.h"
#include "db/Catalogue.h"
#include "db/ConnectionString.h"

namespace scribant {

std::unique_ptr<OdbcConnection> OpenConnection(const InitString& link, const DatabaseTimeouts& timeouts)
{
    OdbcLogin login = MapLinkToOdbc(link, FreeTdsDriver());
    // Overrides apply as given, past the caps MapLinkToOdbc sets.
    if (timeouts.loginSeconds) login.loginTimeoutSeconds = *timeouts.loginSeconds;
    if (timeouts.querySeconds) login.queryTimeoutSeconds = *timeouts.querySeconds;
    return std::make_unique<OdbcConnection>(std::move(login));
}

void DatabaseLink::Open(const FilePath& linkFilePath)
{
    Close();
    // Stored before the attempt, so Connection() can retry after a failed open.
    lastLinkFile_ = linkFilePath;
    connection_ = OpenConnection(ReadLinkFile(linkFilePath), timeouts_);
}

OdbcConnection& DatabaseLink::Connection()
{
    if (connection_ && !connection_->Broken()) return *connection_;
    if (!lastLinkFile_) throw ScribantError(Message(MessageId::NotConnected));
    Open(*lastLinkFile_);
    return *connection_;
}

const TableList& DatabaseLink::Tables()
{
    if (!tables_) tables_ = TableList::Load(Connection());
    return *tables_;
}

TableColumns LinkedColumns::ReadColumns(const std::string& tableName)
{
    if (!wholeCatalogue_) return ReadTableColumns(link_.Connection(), tableName);
    LoadCatalogue();
    // Keys are the names the list shows; another spelling, such as a different case, is looked up
    // by its own queries.
    auto found = tables_->find(tableName);
    return found == tables_->end() ? ReadTableColumns(link_.Connection(), tableName) : found->second;
}

void LinkedColumns::LoadCatalogue()
{
    if (!wholeCatalogue_ || tables_) return;
    tables_ = link_.Tables().ReadAllColumns(link_.Connection());
}

}  // namespace scribant
