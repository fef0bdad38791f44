/*
 * Builds SQLite triggers as SQL text from the catalogue's column descriptions, so that writes are
 * checked and server-filled columns get their values. AddWriteTriggers passes the tables that
 * exist to AddTriggers, which loads their columns, composes the trigger bodies and hands them to
 * CreateTrigger. BEFORE triggers only test the NEW values; AFTER triggers update the row just
 * stored. The bodies call scribant_raise, scribant_next_identity and scribant_next_rowversion, so
 * a connection that fires them must have these functions registered.
 */
#include "WriteTriggers.h"

#include "SqlServerTypes.h"
#include "SqliteCall.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>

namespace scribant::tds {

namespace {

struct CatalogueColumn {
    std::string name;
    int xtype = 0;
    bool nullable = true;
    bool identity = false;
    bool computed = false;
    int length = 0;  // in bytes; -1 for a (max) type

    // Columns for which this holds are left out of the value checks and of the column list that
    // fires "update stamps".
    bool FilledByServer() const { return identity || computed || xtype == kTimestampType; }
    std::string Value(const char* row) const { return std::string(row) + "." + SqliteIdentifier(name); }
};

std::vector<CatalogueColumn> Columns(sqlite3* db, int64_t tableId)
{
    // The select order must match the field order of CatalogueColumn, which is filled by position
    // below. Sorting by colid also fixes the order of the checks: of two bad columns, the one with
    // the lower colid is tested first.
    StatementPtr statement = PrepareBound(
        db, "select name, xtype, isnullable, (status & 128) <> 0, iscomputed, length from syscolumns where id = ?1 "
        "order by colid",
        {tableId});
    std::vector<CatalogueColumn> columns;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        columns.push_back({ColumnText(statement.get(), 0), sqlite3_column_int(statement.get(), 1),
                           sqlite3_column_int(statement.get(), 2) != 0, sqlite3_column_int(statement.get(), 3) != 0,
                           sqlite3_column_int(statement.get(), 4) != 0, sqlite3_column_int(statement.get(), 5)});
    return columns;
}

bool IsRealTable(sqlite3* db, const std::string& name)
{
    // Views are left out because SQLite accepts only INSTEAD OF triggers on them.
    return FirstRow(db, "sqlite_master", "select 1 from sqlite_master where type = 'table' and name = ?1 collate nocase",
                    {name}) != nullptr;
}

// Used only for the wording of messages 257 and 245; a type code not listed reads as "int".
const char* TypeName(int xtype)
{
    switch (xtype) {
    case 34: return "image";
    case 165: return "varbinary";
    case 173: return "binary";
    case 48: return "tinyint";
    case 52: return "smallint";
    case 127: return "bigint";
    default: return "int";
    }
}

// The most characters (bytes for binary) a char, varchar, nchar, nvarchar,
// binary or varbinary column holds; nothing for other types and (max).
std::optional<int> MostCharacters(const CatalogueColumn& column)
{
    // Also catches the -1 of a (max) type, which would otherwise become a negative limit that
    // refuses every text.
    if (column.length <= 0) return std::nullopt;
    switch (column.xtype) {
    case 239:  // nchar
    // The catalogue length is in bytes, two for each character: a length of 256 gives a limit of
    // 128.
    case 231: return column.length / 2;  // nvarchar
    case 175:  // char
    case 167:  // varchar
    case 173:  // binary
    case 165: return column.length;  // varbinary
    default: return std::nullopt;
    }
}

// "SELECT scribant_raise(n, message) WHERE condition;", the message being a
// SQL expression.
std::string RaiseWhen(int number, const std::string& message, const std::string& condition)
{
    return "SELECT scribant_raise(" + std::to_string(number) + ", " + message + ") WHERE " + condition + "; ";
}

// The checks of one row before it is written; `verb` is INSERT or UPDATE.
std::string ValueChecks(const TableName& table, const std::vector<CatalogueColumn>& columns, const std::string& verb)
{
    std::string body;
    for (const CatalogueColumn& column : columns) {
        // An identity column is still NULL before an insert and is filled only afterwards, so a
        // NOT NULL check on it would refuse ordinary inserts.
        if (column.FilledByServer()) continue;
        std::string value = column.Value("NEW");
        if (!column.nullable)
            body += RaiseWhen(515,
                              SqliteLiteral("Cannot insert the value NULL into column '" + column.name + "', table '") +
                                  " || db_name() || " +
                                  SqliteLiteral("." + table.schema + "." + table.name +
                                                "'; column does not allow nulls. " + verb + " fails."),
                              value + " IS NULL");
        if (IsBinaryType(column.xtype))
            body += RaiseWhen(257,
                              SqliteLiteral(std::string("Implicit conversion from data type varchar to ") +
                                            TypeName(column.xtype) +
                                            " is not allowed. Use the CONVERT function to run this query."),
                              "typeof(" + value + ") = 'text'");
        // SQLite applies the column's affinity before the trigger runs. With integer affinity '12'
        // arrives as a number and passes, while 'abc' stays text and is refused.
        if (IsIntegerType(column.xtype))
            body += RaiseWhen(245,
                              SqliteLiteral("Conversion failed when converting the varchar value '") + " || " + value +
                                  " || " + SqliteLiteral(std::string("' to data type ") + TypeName(column.xtype) + "."),
                              "typeof(" + value + ") = 'text'");
        // SQLite counts characters, not the UTF-16 units or code-page bytes
        // SQL Server counts, so this never refuses a text SQL Server keeps.
        if (const std::optional<int> most = MostCharacters(column))
            body += RaiseWhen(8152, SqliteLiteral("String or binary data would be truncated."),
                              "length(" + value + ") > " + std::to_string(*most));
    }
    return body;
}

void CreateTrigger(sqlite3* db, const TableName& table, const std::string& name, const std::string& when,
                   const std::string& body)
{
    // SQLite does not accept a trigger without statements, so a table with nothing to check or
    // fill gets none.
    if (body.empty()) return;
    std::string sql = "CREATE TRIGGER " + SqliteIdentifier(table.Internal() + "." + name) + " " + when + " ON " +
                      SqliteIdentifier(table.Internal()) + " FOR EACH ROW BEGIN " + body + "END";
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
    // The text is copied before sqlite3_free releases SQLite's buffer.
    std::string message = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error("cannot add the write triggers of " + table.Internal() + ": " + message);
}

// "UPDATE t SET assignments WHERE rowid = NEW.rowid;", or nothing.
std::string UpdateThisRow(const TableName& table, const std::string& assignments)
{
    if (assignments.empty()) return {};
    // Callers start each assignment with ", ", so substr(2) drops the first separator: ", a = 1, b
    // = 2" becomes "a = 1, b = 2". The table needs a rowid for the WHERE to find the row.
    return "UPDATE " + SqliteIdentifier(table.Internal()) + " SET " + assignments.substr(2) +
           " WHERE rowid = NEW.rowid; ";
}

void AddTriggers(sqlite3* db, const TableName& table)
{
    std::vector<CatalogueColumn> columns = Columns(db, table.id);
    std::string filled, stamped, plainColumns;
    for (const CatalogueColumn& column : columns) {
        std::string name = SqliteIdentifier(column.name);
        if (column.identity)
            filled += ", " + name + " = scribant_next_identity(" + std::to_string(table.id) + ", (SELECT max(" + name +
                      ") FROM " + SqliteIdentifier(table.Internal()) + "))";
        if (column.xtype == kTimestampType) stamped += ", " + name + " = scribant_next_rowversion()";
        if (!column.FilledByServer()) plainColumns += ", " + name;
    }
    CreateTrigger(db, table, "insert checks", "BEFORE INSERT", ValueChecks(table, columns, "INSERT"));
    CreateTrigger(db, table, "update checks", "BEFORE UPDATE", ValueChecks(table, columns, "UPDATE"));
    // This update fires "update checks" again, but the plain columns it tests have already passed
    // the insert checks.
    CreateTrigger(db, table, "insert fills", "AFTER INSERT", UpdateThisRow(table, filled + stamped));
    // Naming only plain columns keeps the stamping from firing itself, since its own UPDATE sets
    // just the timestamp column; for the same reason "insert fills" does not cause a second stamp.
    // Without plain columns the OF list would be empty, which is a syntax error.
    if (!plainColumns.empty())
        CreateTrigger(db, table, "update stamps", "AFTER UPDATE OF " + plainColumns.substr(2),
                      UpdateThisRow(table, stamped));
}

}  // namespace

// Call it once per table in a database: the trigger names are fixed and CREATE TRIGGER has no IF
// NOT EXISTS, so a repeat throws when a trigger is already there.
void AddWriteTriggers(sqlite3* db, const std::vector<TableName>& tables)
{
    for (const TableName& table : tables)
        if (IsRealTable(db, table.Internal())) AddTriggers(db, table);
}

}  // namespace scribant::tds
