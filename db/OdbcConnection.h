#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "db/ConnectionString.h"

namespace scribant {

using Row = std::vector<std::string>;

// A failure the driver reported: its message (the driver's own words, as
// code-page text without the driver's "[vendor][driver]" prefix) and its
// SQLSTATE.
class OdbcError : public ScribantError {
public:
    OdbcError(Message message, std::string sqlState) : ScribantError(std::move(message)), sqlState_(std::move(sqlState))
    {
    }
    const std::string& SqlState() const { return sqlState_; }
    // The message with its SQLSTATE, which tells a time-out or a lost link
    // apart from the server's own refusal even where the driver's text is
    // only "Unknown error".
    Message Described() const;

private:
    std::string sqlState_;
};

// One open ODBC connection. Every call is bounded: the login by the link's
// "Connect Timeout", each query by its "Command Timeout" (or the time a
// caller gives a longer read). Failures throw OdbcError; the connection
// string never appears in one.
class OdbcConnection {
public:
    // Opens without any prompt. The login is taken, and its password cleared
    // from memory once the driver has it.
    explicit OdbcConnection(OdbcLogin login);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Runs `sql` with its "?" parameters bound as nvarchar values (code-page
    // text) and returns every row, each column as code-page text (NULL as "").
    // `timeoutSeconds` replaces the connection's query limit for this query.
    std::vector<Row> Query(std::string_view sql, const std::vector<std::string>& parameters = {},
                           std::optional<int> timeoutSeconds = {});

    int QueryTimeoutSeconds() const { return queryTimeoutSeconds_; }
    // True once a query failed in a way that leaves the link unusable or in
    // doubt (lost, timed out, or a reply the driver could not read): the
    // owner opens a new connection rather than sending more on this one.
    bool Broken() const { return broken_; }

private:
    std::vector<Row> Run(std::string_view sql, const std::vector<std::string>& parameters, int timeoutSeconds);

    struct Handles;
    std::unique_ptr<Handles> handles_;
    int queryTimeoutSeconds_;
    bool broken_ = false;
};

}  // namespace scribant
