/*
 * Wraps ODBC calls so that a test can connect, run SQL and compare rows as text. OdbcConnection
 * owns the environment and connection handles; each query makes its own statement, binds
 * parameters, executes, and passes the return code to Finish, which collects the rows or the first
 * diagnostic. Connect must succeed before a query is run. The unnamed namespace gives each
 * including source file its own copy of these helpers.
 */
#pragma once

// A small ODBC client for the server's tests: unixODBC and the FreeTDS
// driver, connecting over TCP to 127.0.0.1, every column read as UTF-8 text
// (binary columns as hexadecimal digits, as ODBC gives them). The test
// program points FreeTDS at an empty configuration (TdsTestServerTest.cpp).
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TextCodec.h"

namespace scribant::tds {
namespace {

// ---------------------------------------------------------------- ODBC helper

// The FreeTDS driver library: the Debian path, else whatever odbcinst knows.
std::string DriverPath()
{
    const std::string debian = "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so";
    if (std::filesystem::exists(debian)) return debian;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("odbcinst -q -d -n FreeTDS 2>/dev/null", "r"), pclose);
    char line[512];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        std::string text = line;
        // "Driver=" is 7 characters long, so the last index minus 6 is the length of the path
        // without its line ending; for "Driver=/a" and a newline that is 8 - 6 = 2.
        if (text.rfind("Driver=", 0) == 0) return text.substr(7, text.find_last_not_of("\r\n") - 6);
    }
    // Returned even though the file is absent, so the failure shows up as a connection diagnostic.
    return debian;
}

struct Diagnostic {
    std::string sqlState;
    SQLINTEGER native = 0;
    std::string message;
};

using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;

// error is filled only when ok is false; columns and rows may then still hold what was read before
// the failure.
struct QueryResult {
    bool ok = false;
    Diagnostic error;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

// Reads record 1 only, and must run before another call on the handle replaces its diagnostics. If
// there is no record, the fields stay empty.
Diagnostic FirstDiagnostic(SQLSMALLINT type, SQLHANDLE handle)
{
    Diagnostic d;
    SQLCHAR state[6] = {};
    SQLCHAR text[1024] = {};
    SQLSMALLINT length = 0;
    if (SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &d.native, text, sizeof text, &length))) {
        d.sqlState = reinterpret_cast<char*>(state);
        d.message = reinterpret_cast<char*>(text);
    }
    return d;
}

// One ODBC connection, with just what the tests need: connect, run a query
// with text parameters bound as SQL_C_WCHAR/SQL_WVARCHAR, read every column
// as UTF-8 text.
class OdbcConnection {
public:
    OdbcConnection()
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        // The ODBC version has to be set before a connection handle can be allocated from the
        // environment.
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
    }
    ~OdbcConnection()
    {
        // Handles go in reverse order: a connection must be disconnected before it is freed, and
        // freed before its environment.
        if (connected_) SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }
    // A copy would free the same handles twice.
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    bool Connect(const std::string& connectionString, SQLUINTEGER loginTimeoutSeconds = 5)
    {
        // The login timeout has to be set before connecting to apply; ODBC passes integer
        // attributes in the pointer argument itself.
        SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(uintptr_t{loginTimeoutSeconds}), 0);
        SQLCHAR out[1024];
        SQLSMALLINT outLength = 0;
        std::string in = connectionString;
        SQLRETURN rc = SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(in.data()), SQL_NTS, out, sizeof out,
                                        &outLength, SQL_DRIVER_NOPROMPT);
        connected_ = SQL_SUCCEEDED(rc);
        if (!connected_) error_ = FirstDiagnostic(SQL_HANDLE_DBC, dbc_);
        return connected_;
    }

    const Diagnostic& ConnectError() const { return error_; }

    // How text parameters are bound: as UTF-16 (SQL_C_WCHAR / SQL_WVARCHAR,
    // sent as NVARCHAR) or as UTF-8 client text (SQL_C_CHAR / SQL_VARCHAR,
    // which FreeTDS converts to the server's code page and sends as VARCHAR).
    enum class Binding { Wide, Narrow };

    QueryResult Query(const std::string& sql, const std::vector<std::string>& params = {},
                      SQLULEN queryTimeoutSeconds = 5, Binding binding = Binding::Wide)
    {
        Statement statement(dbc_, queryTimeoutSeconds);
        // Binding hands over addresses only; the values are read during execution, so bound has to
        // outlive the SQLExecDirect call.
        BoundParams bound(statement.handle, params.size(), binding);
        bound.Assign(params);
        std::string text = sql;
        return Finish(statement.handle, SQLExecDirect(statement.handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
    }

    // Runs `sql` with one parameter, `bytes` bound as SQL_C_BINARY /
    // SQL_VARBINARY (FreeTDS sends it as VARBINARY).
    QueryResult QueryWithBytes(const std::string& sql, std::vector<unsigned char> bytes)
    {
        Statement statement(dbc_, 5);
        // Serves as the indicator too, which the driver reads at execution, so it must stay in
        // scope until then.
        SQLLEN length = static_cast<SQLLEN>(bytes.size());
        // The declared size is kept at 1 or more for an empty value, while the indicator still
        // says 0 bytes.
        SQLBindParameter(statement.handle, 1, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_VARBINARY, std::max<SQLULEN>(bytes.size(), 1),
                         0, bytes.data(), length, &length);
        std::string text = sql;
        return Finish(statement.handle, SQLExecDirect(statement.handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
    }

    struct PreparedResults {
        std::vector<std::string> describedColumns;  // as SQLDescribeCol gives them before the first execution
        std::vector<QueryResult> executions;
    };

    // Prepares `sql` once, describes its columns if asked, then executes it
    // once per parameter set.
    PreparedResults QueryPrepared(const std::string& sql, const std::vector<std::vector<std::string>>& paramSets,
                                  bool describeFirst)
    {
        Statement statement(dbc_, 5);
        std::string text = sql;
        PreparedResults results;
        if (!SQL_SUCCEEDED(SQLPrepare(statement.handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) return results;
        if (describeFirst) results.describedColumns = ColumnNames(statement.handle);
        // The first set fixes the parameter count; a shorter later set leaves the remaining
        // parameters at their previous values.
        BoundParams bound(statement.handle, paramSets.empty() ? 0 : paramSets[0].size(), Binding::Wide);
        for (const auto& params : paramSets) {
            bound.Assign(params);
            results.executions.push_back(Finish(statement.handle, SQLExecute(statement.handle)));
            // Closes the cursor so that SQLExecute may run again; the prepared statement and
            // parameter bindings survive SQL_CLOSE.
            SQLFreeStmt(statement.handle, SQL_CLOSE);
        }
        return results;
    }

private:
    struct Statement {
        Statement(SQLHDBC dbc, SQLULEN timeoutSeconds)
        {
            SQLAllocHandle(SQL_HANDLE_STMT, dbc, &handle);
            SQLSetStmtAttr(handle, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(timeoutSeconds), 0);
        }
        ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, handle); }
        SQLHSTMT handle = SQL_NULL_HSTMT;
    };

    // Parameter buffers, bound once; Assign refills them, so a prepared
    // statement can run again with new values without being bound anew.
    class BoundParams {
    public:
        static constexpr size_t kMaxChars = 128;

        // The driver keeps the addresses of the strings' buffers and of the elements of lengths_,
        // so none of these may be resized, reassigned or moved after binding.
        BoundParams(SQLHSTMT statement, size_t count, Binding binding)
            : binding_(binding), wide_(count, std::u16string(kMaxChars, u'\0')),
              narrow_(count, std::string(kMaxChars * 4, '\0')), lengths_(count)
        {
            for (size_t i = 0; i < count; ++i) {
                auto number = static_cast<SQLUSMALLINT>(i + 1);
                if (binding == Binding::Wide)
                    SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, kMaxChars, 0,
                                     wide_[i].data(), static_cast<SQLLEN>(kMaxChars * 2), &lengths_[i]);
                else
                    SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, kMaxChars, 0,
                                     narrow_[i].data(), static_cast<SQLLEN>(narrow_[i].size()), &lengths_[i]);
            }
        }

        void Assign(const std::vector<std::string>& params)
        {
            for (size_t i = 0; i < params.size() && i < lengths_.size(); ++i) {
                std::u16string wide = Utf8ToUtf16(params[i]);
                // 128 UTF-16 units take at most 384 bytes in UTF-8, so this check also keeps the
                // narrow copy within its 512-byte buffer.
                if (wide.size() > kMaxChars) throw std::length_error("test parameter too long");
                if (binding_ == Binding::Wide) {
                    std::copy(wide.begin(), wide.end(), wide_[i].begin());
                    // Lengths are in bytes, so 3 UTF-16 units give 6. The length also hides what a
                    // longer earlier value left in the buffer.
                    lengths_[i] = static_cast<SQLLEN>(wide.size() * sizeof(char16_t));
                } else {
                    std::copy(params[i].begin(), params[i].end(), narrow_[i].begin());
                    lengths_[i] = static_cast<SQLLEN>(params[i].size());
                }
            }
        }

    private:
        Binding binding_;
        std::vector<std::u16string> wide_;
        std::vector<std::string> narrow_;
        std::vector<SQLLEN> lengths_;
    };

    static std::vector<std::string> ColumnNames(SQLHSTMT statement)
    {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(statement, &columns);
        std::vector<std::string> names;
        // ODBC numbers columns from 1. A statement without a result set, such as a plain INSERT,
        // reports 0 columns and gives an empty list.
        for (SQLSMALLINT c = 1; c <= columns; ++c) {
            SQLCHAR name[256] = {};
            SQLSMALLINT nameLength = 0;
            SQLDescribeCol(statement, c, name, sizeof name, &nameLength, nullptr, nullptr, nullptr, nullptr);
            names.emplace_back(reinterpret_cast<char*>(name));
        }
        return names;
    }

    static QueryResult Finish(SQLHSTMT statement, SQLRETURN rc)
    {
        QueryResult result;
        // ODBC 3 returns SQL_NO_DATA for an UPDATE or DELETE that touched no rows, which counts as
        // success here.
        if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) result.ok = Fetch(statement, result);
        if (!result.ok) result.error = FirstDiagnostic(SQL_HANDLE_STMT, statement);
        return result;
    }

    // A column as UTF-8 text, read in pieces so long values come whole.
    static bool GetText(SQLHSTMT statement, SQLUSMALLINT column, Cell& cell)
    {
        char buffer[1024];
        SQLLEN indicator = 0;
        SQLRETURN rc;
        // Each call returns up to 1023 bytes plus a terminator, and the next continues from there:
        // 2500 bytes come as 1023, 1023 and 454, then SQL_NO_DATA ends the loop.
        while ((rc = SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator)) != SQL_NO_DATA) {
            if (!SQL_SUCCEEDED(rc)) return false;
            // NULL leaves cell unset, which keeps it distinct from the empty string.
            if (indicator == SQL_NULL_DATA) return true;
            cell = cell.value_or("") + buffer;
        }
        if (!cell) cell = "";
        return true;
    }

    static bool Fetch(SQLHSTMT statement, QueryResult& result)
    {
        result.columns = ColumnNames(statement);
        auto columns = static_cast<SQLSMALLINT>(result.columns.size());
        SQLRETURN rc;
        // Without columns there is no cursor and SQLFetch would fail, so the check keeps such
        // statements successful.
        while (columns > 0 && (rc = SQLFetch(statement)) != SQL_NO_DATA) {
            if (!SQL_SUCCEEDED(rc)) return false;
            Row row;
            // Columns are read left to right because drivers need not support SQLGetData in any
            // other order.
            for (SQLSMALLINT c = 1; c <= columns; ++c) {
                std::optional<std::string> cell;
                if (!GetText(statement, c, cell)) return false;
                row.push_back(cell);
            }
            result.rows.push_back(std::move(row));
        }
        return true;
    }

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
    Diagnostic error_;
};


// ClientCharset makes the driver exchange narrow text as UTF-8, which GetText and Binding::Narrow
// rely on; the braces let the driver path hold characters special to connection strings.
[[maybe_unused]] std::string ConnectionString(int port, const std::string& tdsVersion = "7.1", const std::string& user = "sa",
                             const std::string& password = "Secret#1")
{
    return "DRIVER={" + DriverPath() + "};SERVER=127.0.0.1;PORT=" + std::to_string(port) + ";UID=" + user +
           ";PWD=" + password + ";DATABASE=master;TDS_Version=" + tdsVersion + ";ClientCharset=UTF-8";
}

// Builds expected rows in the form of QueryResult::rows. A null pointer stands for SQL NULL, so
// {{"1", nullptr}} is one row of "1" and NULL, while "" stays an empty string.
[[maybe_unused]] std::vector<Row> Rows(std::initializer_list<std::initializer_list<const char*>> rows)
{
    std::vector<Row> out;
    for (auto row : rows) {
        Row cells;
        for (const char* cell : row) cells.push_back(cell ? Cell{cell} : Cell{});
        out.push_back(cells);
    }
    return out;
}

}  // namespace
}  // namespace scribant::tds
