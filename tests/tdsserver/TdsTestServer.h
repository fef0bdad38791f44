#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scribant::tds {

// Failures the server can act out, to test how a client copes.
enum class Fault {
    None,
    RefuseConnections,  // close every accepted socket at once
    NeverAnswer,        // read requests and never reply
    DropMidResult,      // send part of a result set, then close the socket
    RejectQueries,      // answer every query with error 50000 (SET, USE and transaction statements pass)
    CloseDuringLogin,   // close the socket when LOGIN7 arrives
    MalformedPacket,    // answer a query with a packet that cannot be parsed
    SlowRows,           // wait rowDelayMs before each row
};

// Which SQL Server the catalogue answers as. Every mode keeps the SQL Server
// 2000 system tables sysobjects, syscolumns, systypes, sysusers and
// sysindexes, and INFORMATION_SCHEMA.TABLES, COLUMNS, TABLE_CONSTRAINTS and
// KEY_COLUMN_USAGE.
enum class CatalogueMode {
    // SQL Server 2000 SP4 (8.00.2039): sysindexkeys as well, and no sys.*
    // catalogue views (naming one is error 208).
    SqlServer2000,
    // A 2005-or-later server as Babelfish (T-SQL on PostgreSQL) shows it,
    // reporting SQL Server 2014 (12.0.2000.8): the catalogue views
    // sys.tables, sys.schemas, sys.columns, sys.types, sys.indexes and
    // sys.index_columns, and schema_name(); no sysindexkeys (error 208).
    // syscolumns, sys.columns and sys.tables give names in lower case (ASCII),
    // INFORMATION_SCHEMA the declared case. A UNION's text column that not
    // every branch casts to one type goes out as nvarchar(max), in PLP
    // chunks, even to a TDS 7.1 client, which cannot read it.
    SystemViews,
};

// How a stalled request meets the ATTENTION its client sends once its query
// time-out passes: the acknowledgement (the default) ends the request and the
// connection goes on; silence makes the client give the connection up.
enum class StalledAttention { Acknowledge, Ignore };

// The order in which a session reads the day, month and year of a date
// string whose form does not fix it, as SET DATEFORMAT names it.
enum class DateOrder { Mdy, Dmy, Ymd, Ydm, Myd, Dym };

// The first line of a fixture text that holds T-SQL DDL rather than a SQLite
// script. LoadFixture puts it before the text of every ".tsql" file, so a
// fixture's kind follows from its file name.
//
// A T-SQL fixture holds CREATE SCHEMA, CREATE TYPE ... FROM (alias types),
// CREATE TABLE and CREATE INDEX statements separated by semicolons (no GO),
// and runs after catalogue.sql. The server fills the catalogue from them as
// SQL Server would report it (sysobjects, syscolumns, systypes, sysusers for
// schemas, sysindexes and sysindexkeys, INFORMATION_SCHEMA) and creates a
// real table for each: dbo's table T as the SQLite table "T", schema S's as
// "S.T". Identity columns are filled from their seed and increment and
// timestamp columns on every write; DEFAULTs apply; CHECK and FOREIGN KEY
// constraints are ignored; computed columns are catalogued as sql_variant
// and read NULL, their expressions never evaluated.
inline constexpr std::string_view kTsqlFixtureMarker = "-- scribant-tds: T-SQL DDL\n";

struct ServerOptions {
    std::string user = "sa";  // the one login accepted; object_id resolves names for it (sa is dbo)
    std::string password = "Secret#1";
    std::vector<std::string> fixtureSql;  // fixtures run, in order, into a fresh in-memory SQLite database
    Fault fault = Fault::None;
    int rowDelayMs = 0;  // SlowRows: delay before each ROW token is sent
    int port = 0;        // 0: a free port chosen at Start()
    CatalogueMode catalogueMode = CatalogueMode::SqlServer2000;
    // The first stallRequests requests (batches or procedure calls) whose SQL
    // text contains stallSqlContaining get no answer; the rest are served as
    // usual, on their connection or another. Empty: nothing stalls.
    std::string stallSqlContaining{};
    int stallRequests = 1;
    StalledAttention stalledAttention = StalledAttention::Acknowledge;
    // The date order every session starts with, as its login's default
    // language would give it (us_english: mdy); SET DATEFORMAT and SET
    // LANGUAGE change it for the session.
    DateOrder dateFormat = DateOrder::Mdy;
    // The code page of the database's collation, e.g. "CP1252" for
    // Latin1_General_CI_AS, which the server then announces. A string literal
    // without N, and any value written into a char, varchar or text column,
    // keeps only what that code page can hold: every other UTF-16 unit becomes
    // '?'. Empty: Chinese_PRC_CI_AS, with text kept whole.
    std::string codePage{};
};

// A TDS 7.1-7.4 server on 127.0.0.1 that answers SQL Server clients (FreeTDS
// in particular) from SQLite, for tests of database code without a real SQL
// Server. Each connection is served on its own thread.
//
// Where a program could lose data the server converts values as SQL Server
// does: strings written into date, time, money and decimal columns,
// compared with them or cast to those types are read by SQL Server's rules
// and the session's date order (SET DATEFORMAT, SET LANGUAGE), and text
// keeps only what the database's code page holds (ServerOptions::codePage).
// Money, decimal, numeric, datetime and smalldatetime columns go out in
// their own TDS types; the newer date and time types go out as text, as SQL
// Server sends them to TDS 7.1 and 7.2 clients.
//
//     ServerOptions options;
//     options.fixtureSql = {LoadFixture("catalogue.sql"), LoadFixture("staff.sql")};
//     TdsTestServer server(options);
//     server.Start();
//     // connect to "DRIVER={.../libtdsodbc.so};SERVER=127.0.0.1;PORT=<server.Port()>;
//     //   UID=sa;PWD=Secret#1;DATABASE=master;TDS_Version=7.1;ClientCharset=UTF-8"
//
// Parameterised ODBC statements must use ? markers; FreeTDS sends them as
// @P1, @P2 ... and the server binds those by name.
class TdsTestServer {
public:
    explicit TdsTestServer(ServerOptions options);
    ~TdsTestServer();  // stops and joins
    TdsTestServer(const TdsTestServer&) = delete;
    TdsTestServer& operator=(const TdsTestServer&) = delete;

    // Runs the fixture scripts, binds 127.0.0.1 (options.port, or a free
    // port) and serves on a background thread. Throws std::runtime_error when
    // a fixture script fails or no socket can be bound. Start after Stop
    // begins afresh: new database, empty ReceivedSql.
    void Start();
    // Closes every connection and joins all threads; returns promptly even
    // when clients are mid-request.
    void Stop();
    int Port() const;

    // Takes effect for connections and requests that arrive afterwards.
    void SetFault(Fault fault);

    // Every SQL text the server was asked to run, oldest first: batch texts
    // and the statement texts of sp_executesql, sp_prepexec and sp_execute.
    std::vector<std::string> ReceivedSql() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The text of the script at `path`, as the server takes it: a ".tsql" file's
// text comes after kTsqlFixtureMarker. Throws std::runtime_error when it
// cannot be read.
std::string LoadFixtureFile(const std::string& path);

// The same for a script in this directory's fixtures/ folder, e.g.
// LoadFixture("catalogue.sql").
std::string LoadFixture(const std::string& name);

}  // namespace scribant::tds
