#include "db/OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include "core/CodePage.h"
#include "core/Error.h"

namespace scribant {

namespace {

// The first diagnostic record of a handle.
OdbcError Diagnostic(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLCHAR state[6] = {};
    SQLCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        return {Message(MessageId::UnknownDatabaseError), ""};
    std::string message(reinterpret_cast<char*>(text));
    // The driver puts "[vendor][driver][server]" before the server's own
    // message, which may hold brackets of its own ('a]b'): only the leading
    // groups go.
    size_t start = 0;
    while (start < message.size() && message[start] == '[') {
        const size_t bracket = message.find(']', start);
        if (bracket == std::string::npos) break;
        start = bracket + 1;
    }
    return {AsGiven(start < message.size() ? message.substr(start) : message), reinterpret_cast<char*>(state)};
}

void Check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle)
{
    if (!SQL_SUCCEEDED(rc)) throw Diagnostic(type, handle);
}

struct Statement {
    explicit Statement(SQLHDBC dbc) { scribant::Check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &handle), SQL_HANDLE_DBC, dbc); }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Check(SQLRETURN rc) const { scribant::Check(rc, SQL_HANDLE_STMT, handle); }
    SQLHSTMT handle = SQL_NULL_HSTMT;
};

// One column of the current row as text, read in pieces of any length.
std::string ColumnText(const Statement& stmt, SQLUSMALLINT column)
{
    std::u16string units;
    SQLWCHAR chunk[1024];
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = SQLGetData(stmt.handle, column, SQL_C_WCHAR, chunk, sizeof chunk, &indicator);
        if (rc == SQL_NO_DATA || indicator == SQL_NULL_DATA) break;
        stmt.Check(rc);
        size_t available = (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof chunk))
                               ? sizeof chunk / sizeof(SQLWCHAR) - 1
                               : static_cast<size_t>(indicator) / sizeof(SQLWCHAR);
        units.append(reinterpret_cast<const char16_t*>(chunk), available);
        if (rc == SQL_SUCCESS) break;
    }
    return Utf16ToCodePage(units);
}

// Whether a failure leaves the connection in doubt: the link is lost (class
// 08), a time-out struck mid-reply (HYT00, HYT01; FreeTDS's cancel may not be
// answered), or the driver could not read the reply (HY000, "Unknown error").
// The server's own refusals (42S02, 23000, ...) leave it as it was.
bool LeavesLinkInDoubt(const std::string& state)
{
    return state.starts_with("08") || state == "HYT00" || state == "HYT01" || state == "HY000" || state.empty();
}

}  // namespace

Message OdbcError::Described() const
{
    return sqlState_.empty() ? Said() : Message(MessageId::WithSqlState, {Said(), sqlState_});
}

struct OdbcConnection::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    ~Handles()
    {
        if (connected) SQLDisconnect(dbc);
        if (dbc) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env) SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

OdbcConnection::OdbcConnection(OdbcLogin login)
    : handles_(std::make_unique<Handles>()), queryTimeoutSeconds_(login.queryTimeoutSeconds)
{
    Handles& h = *handles_;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.env)))
        throw ScribantError(Message(MessageId::OdbcNotAvailable));
    Check(SQLSetEnvAttr(h.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0), SQL_HANDLE_ENV,
          h.env);
    Check(SQLAllocHandle(SQL_HANDLE_DBC, h.env, &h.dbc), SQL_HANDLE_ENV, h.env);
    const auto timeout = static_cast<SQLULEN>(login.loginTimeoutSeconds);
    SQLSetConnectAttr(h.dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(timeout), 0);
    SQLSetConnectAttr(h.dbc, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(timeout), 0);

    std::string& text = login.connectionString;
    SQLSMALLINT outLength = 0;
    SQLRETURN rc = SQLDriverConnect(h.dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
                                    &outLength, SQL_DRIVER_NOPROMPT);
    // The login was moved in, so this is the program's last copy of the
    // connection string and its password: cleared before it is freed. (The
    // link file's own text and the driver's copy are beyond reach here.)
    std::fill(text.begin(), text.end(), '\0');
    Check(rc, SQL_HANDLE_DBC, h.dbc);
    h.connected = true;
}

OdbcConnection::~OdbcConnection() = default;

std::vector<Row> OdbcConnection::Query(std::string_view sql, const std::vector<std::string>& parameters,
                                       std::optional<int> timeoutSeconds)
{
    try {
        return Run(sql, parameters, timeoutSeconds.value_or(queryTimeoutSeconds_));
    } catch (const OdbcError& error) {
        broken_ = broken_ || LeavesLinkInDoubt(error.SqlState());
        throw;
    }
}

std::vector<Row> OdbcConnection::Run(std::string_view sql, const std::vector<std::string>& parameters,
                                     int timeoutSeconds)
{
    Statement stmt(handles_->dbc);
    const auto timeout = static_cast<SQLULEN>(timeoutSeconds);
    SQLSetStmtAttr(stmt.handle, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(timeout), 0);

    // Parameters travel as UTF-16, never in the server's own narrow code page.
    std::vector<std::u16string> values;
    std::vector<SQLLEN> lengths(parameters.size());
    values.reserve(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        values.push_back(DecodeToUtf16(parameters[i]));
        lengths[i] = static_cast<SQLLEN>(values[i].size() * sizeof(SQLWCHAR));
        const SQLULEN columnSize = std::max<SQLULEN>(1, values[i].size());
        stmt.Check(SQLBindParameter(stmt.handle, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                                    SQL_WVARCHAR, columnSize, 0, values[i].data(), lengths[i], &lengths[i]));
    }
    std::string text(sql);
    stmt.Check(SQLExecDirect(stmt.handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));

    SQLSMALLINT columns = 0;
    stmt.Check(SQLNumResultCols(stmt.handle, &columns));
    std::vector<Row> rows;
    for (SQLRETURN rc; (rc = SQLFetch(stmt.handle)) != SQL_NO_DATA;) {
        stmt.Check(rc);
        Row row;
        row.reserve(static_cast<size_t>(columns));
        for (SQLSMALLINT c = 1; c <= columns; ++c) row.push_back(ColumnText(stmt, static_cast<SQLUSMALLINT>(c)));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace scribant
