#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "dataaccess/TableColumns.h"
#include "db/Catalogue.h"
#include "db/LinkFile.h"
#include "db/OdbcConnection.h"

namespace scribant {

// Limits that override the link's own (tests, and callers that must answer
// sooner): otherwise each query is bounded by the link's "Command Timeout"
// and the login by its "Connect Timeout".
struct DatabaseTimeouts {
    std::optional<int> querySeconds;
    std::optional<int> loginSeconds;
};

// Opens a connection with the link's settings through the FreeTDS driver,
// bounded by `timeouts`. Throws LinkFileError (the link cannot be used) or
// ScribantError (the server refused).
std::unique_ptr<OdbcConnection> OpenConnection(const InitString& link, const DatabaseTimeouts& timeouts);

// The program's one database connection, opened through a link file.
class DatabaseLink {
public:
    explicit DatabaseLink(DatabaseTimeouts timeouts = {}) : timeouts_(timeouts) {}

    // Closes any open connection, then opens one with the link file's
    // settings. Throws as OpenConnection, or LinkFileError when the file
    // cannot be read; the link is closed afterwards.
    void Open(const FilePath& linkFilePath);
    void Close()
    {
        connection_.reset();
        tables_.reset();
    }
    bool Connected() const { return connection_ != nullptr; }

    // The open connection; when closed, or broken by a failed query (lost,
    // timed out), opens it again with the link file of the last Open. Throws
    // when that fails or nothing was ever opened.
    OdbcConnection& Connection();
    // The database's tables, read once after each Open.
    const TableList& Tables();

private:
    DatabaseTimeouts timeouts_;
    std::unique_ptr<OdbcConnection> connection_;
    std::optional<TableList> tables_;
    std::optional<FilePath> lastLinkFile_;
};

// A table's columns read through the link, reconnecting when needed. For
// many tables (`wholeCatalogue`), the first read takes every table's
// columns and keys at once, in a constant number of queries, and the later
// ones are served from it.
class LinkedColumns : public ColumnSource {
public:
    explicit LinkedColumns(DatabaseLink& link, bool wholeCatalogue = false)
        : link_(link), wholeCatalogue_(wholeCatalogue)
    {
    }
    TableColumns ReadColumns(const std::string& tableName) override;
    // Reads every table's columns and keys now (with `wholeCatalogue`), so a
    // run over many tables can stop at once, with one message, when the
    // catalogue cannot be read. Throws CatalogueError.
    void LoadCatalogue();

private:
    DatabaseLink& link_;
    bool wholeCatalogue_;
    std::optional<std::map<std::string, TableColumns>> tables_;
};

}  // namespace scribant
