#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/ConnectionString.h"

namespace scribant {

using Row = std::vector<std::string>;

// One open ODBC connection. Every call is bounded: the login by the link's
// time-out, each query by `queryTimeoutSeconds`. Failures throw ScribantError
// with the driver's message (code-page text); the connection string never
// appears in one.
class OdbcConnection {
public:
    // Opens without any prompt. The login is taken, and its password cleared
    // from memory once the driver has it.
    OdbcConnection(OdbcLogin login, int queryTimeoutSeconds);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Runs `sql` with its "?" parameters bound as nvarchar values (code-page
    // text) and returns every row, each column as code-page text (NULL as "").
    std::vector<Row> Query(std::string_view sql, const std::vector<std::string>& parameters = {});

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    int queryTimeoutSeconds_;
};

}  // namespace scribant
