/*
 * Makes the fixture catalogue answer like a server with system views, and does nothing in other
 * modes. ApplyCatalogueMode creates views whose quoted names contain the dot, such as
 * "sys.tables", over the older sys tables. The views follow later changes to those tables, but the
 * lowercasing of column names reaches only rows already present, so the catalogue must be filled
 * first. MissingSystemTable separately finds statements that name sysindexkeys, which this mode
 * treats as absent.
 */
#include "CatalogueModes.h"

#include "TsqlLexer.h"

#include <sqlite3.h>

#include <stdexcept>

namespace scribant::tds {

namespace {

// Names carry NOCASE, as under the server's collation; lower() changes only
// ASCII letters, as Babelfish does.
constexpr char kSystemViews[] = R"sql(
UPDATE syscolumns SET name = lower(name);

CREATE TEMP VIEW "sys.schemas" AS
SELECT uid AS schema_id, CASE uid WHEN 4 THEN 'sys' ELSE name END COLLATE NOCASE AS name
FROM sysusers WHERE uid <> 0;

CREATE TEMP VIEW "sys.tables" AS
SELECT id AS object_id, lower(name) COLLATE NOCASE AS name, uid AS schema_id, 0 AS is_ms_shipped
FROM sysobjects WHERE type = 'U';

CREATE TEMP VIEW "sys.columns" AS
SELECT id AS object_id, colid AS column_id, name, xtype AS system_type_id, xusertype AS user_type_id,
       isnullable AS is_nullable, (status & 128) <> 0 AS is_identity, iscomputed <> 0 AS is_computed
FROM syscolumns;

CREATE TEMP VIEW "sys.types" AS
SELECT xusertype AS user_type_id, xtype AS system_type_id, name FROM systypes;

CREATE TEMP VIEW "sys.indexes" AS
SELECT id AS object_id, indid AS index_id, name, (status & 2) <> 0 AS is_unique,
       (status & 2048) <> 0 AS is_primary_key, (status & 4096) <> 0 AS is_unique_constraint,
       CASE WHEN (status & 16) <> 0 THEN 1 ELSE 2 END AS type
FROM sysindexes;

CREATE TEMP VIEW "sys.index_columns" AS
SELECT id AS object_id, indid AS index_id, colid AS column_id, keyno AS key_ordinal, 0 AS is_included_column
FROM sysindexkeys;
)sql";

}  // namespace

// The views are TEMP, so they exist only on the connection passed in and vanish when it closes.
void ApplyCatalogueMode(sqlite3* db, CatalogueMode mode)
{
    if (mode != CatalogueMode::SystemViews) return;
    char* error = nullptr;
    if (sqlite3_exec(db, kSystemViews, nullptr, nullptr, &error) == SQLITE_OK) return;
    // SQLite allocates the message, so it is copied before sqlite3_free releases it.
    std::string message = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error("cannot add the catalogue views: " + message);
}

// A name token that is no column or schema-qualified name: one not after a
// dot. dbo. and database qualifiers are gone once a statement is translated.
std::optional<std::string> MissingSystemTable(std::string_view sql, CatalogueMode mode)
{
    if (mode != CatalogueMode::SystemViews) return std::nullopt;
    bool afterDot = false;
    for (const SqlToken& token : LexTsql(sql)) {
        // Skipping these tokens leaves afterDot unchanged, so a space between a dot and the name
        // after it does not hide the dot.
        if (!token.IsSignificant()) continue;
        bool named = token.kind == SqlToken::Kind::Word || token.kind == SqlToken::Kind::QuotedName;
        std::string name = named ? NameOf(token) : "";
        // "from sysindexkeys k" returns the name as written, in any letter case, while
        // "x.sysindexkeys" passes because the dot set afterDot.
        if (named && !afterDot && sqlite3_stricmp(name.c_str(), "sysindexkeys") == 0) return name;
        afterDot = token.kind == SqlToken::Kind::Symbol && token.text == ".";
    }
    return std::nullopt;
}

}  // namespace scribant::tds
