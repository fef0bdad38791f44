#pragma once

#include "ObjectNames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant::tds {

// What a T-SQL statement asks for, judged by its leading keywords. Only
// queries reach SQLite; the rest have no effect on the fixture database.
enum class StatementKind {
    Empty,        // blanks and comments only
    Query,        // anything for SQLite to run
    Set,          // SET option: see SessionSettings.h
    Use,          // USE database: reported back as a database change
    Transaction,  // BEGIN TRAN, COMMIT, ROLLBACK, IF @@TRANCOUNT ...: accepted and ignored
};

StatementKind ClassifyStatement(std::string_view tsql);

// The database named by a USE statement, brackets removed.
std::string UseTarget(std::string_view tsql);

// The statements of a batch split at top-level semicolons.
std::vector<std::string> SplitStatements(std::string_view batch);

// Rewrites what T-SQL spells differently from SQLite and leaves the rest:
// N'...' literals lose the N, a + beside a string literal becomes ||,
// SELECT [DISTINCT] TOP n becomes LIMIT n, 0x literals become blobs, table
// names become the SQLite tables `names` gives them (dbo. and database
// qualifiers are dropped) and sys.x the view "sys.x", a bracketed name with
// "]]" in it a double-quoted one, DELETE t becomes DELETE FROM t, @@spid
// and similar server functions become literals, and @@version,
// @@microsoftversion, @@identity, @@rowcount and @@language calls of the
// engine's functions. Where SQL Server converts a value to a column's type
// or to that of a CAST or CONVERT, the conversion becomes a call
// (CastConversions.h, OperandConversions.h). With a code page
// (ServerOptions::codePage), literals without N keep only what it holds.
// @P1-style parameters are SQLite syntax already.
std::string TranslateToSqlite(std::string_view tsql, const ObjectNames& names = {}, const std::string& codePage = {});

// The parameter names in an sp_executesql declaration list, e.g.
// "@P1 nvarchar(4000),@P2 int" gives {"@P1", "@P2"}.
std::vector<std::string> DeclaredParameterNames(std::string_view declarations);

}  // namespace scribant::tds
