/*
 * Reads table names, columns and keys from a SQL Server catalogue over ODBC. TableList::Read first
 * asks for the server version, which picks the dialect whose queries all later reads use, then
 * loads the default schema and the tables. The columns and keys are read afterwards, for one table
 * or for all, and joined to the tables by object id. Where the dialect has queries for declared
 * names, their spelling replaces the one first read. Describe then decides how statements and
 * generated code name the table.
 */
#include "db/Catalogue.h"

#include <algorithm>
#include <unordered_map>

#include "core/Error.h"
#include "core/Text.h"
#include "db/CatalogueRows.h"
#include "db/CatalogueSql.h"

namespace scribant {

namespace {

// Only ASCII letters are folded; any other character must match exactly.
bool SameName(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

// The dialect of the server's catalogue: SQL Server 2000's (version 8) or
// the catalogue views of any later server, which is also the guess for a
// server that gives no version.
const sql::CatalogueDialect& DialectOf(const std::vector<Row>& version)
{
    const std::string text = version.empty() ? "" : version.front().at(0);
    // Takes the leading digits: "8.00.2039" gives "8" and the SQL Server 2000 dialect, "10.50"
    // gives "10" and the catalogue views. Text with no leading digit gives an empty major and also
    // the views. The limit of two digits keeps std::stoi from overflowing on odd input.
    const size_t digits = text.find_first_not_of("0123456789");
    const std::string major = text.substr(0, digits);
    return !major.empty() && major.size() <= 2 && std::stoi(major) < 9 ? sql::kSqlServer2000 : sql::kCatalogueViews;
}

// Runs one catalogue read; a failure names the read, the catalogue it
// reads, and the driver's message with its SQLSTATE.
std::vector<Row> ReadRows(OdbcConnection& connection, const Message& what, std::optional<MessageId> dialect,
                      const std::string& text, const std::vector<std::string>& parameters = {},
                      std::optional<int> timeoutSeconds = {})
{
    // Only the driver's errors are reworded; other exceptions pass through unchanged. The version
    // read has no dialect to name yet, hence the shorter message.
    try {
        return connection.Query(text, parameters, timeoutSeconds);
    } catch (const OdbcError& error) {
        throw ScribantError(dialect ? Message(MessageId::CannotReadFrom, {what, Message(*dialect), error.Described()})
                                    : Message(MessageId::CannotRead, {what, error.Described()}));
    }
}

int WholeCatalogueTimeout(const OdbcConnection& connection)
{
    // Reads over the whole catalogue can take far longer than those for one table, so the
    // connection's own limit is scaled; a limit of zero stays zero.
    return connection.QueryTimeoutSeconds() * kWholeCatalogueTimeoutFactor;
}

// The read for one table: by name parameters, or by its object id, which
// goes into the text only as the number it is.
std::string OneOf(const sql::CatalogueRead& read, const std::string& objectId = {})
{
    // A condition that ends in "= " is completed by appending the id; any other one takes its
    // values as query parameters.
    const bool byId = read.oneTable.ends_with("= ");
    // The minus sign is allowed because object ids can be negative. An empty id, or one with any
    // other character, is refused before it can become part of the statement.
    if (byId && (objectId.empty() || objectId.find_first_not_of("-0123456789") != std::string::npos))
        throw ScribantError(Message(MessageId::NoObjectId, {objectId}));
    return sql::TextForOne(read, byId ? objectId : "");
}

// A table's schema and name as one text, for DeclaredSpelling.
std::string Qualified(std::string_view schema, std::string_view name)
{
    // The NUL keeps the two parts apart even when a name holds a dot: schema "a.b" with table "c"
    // differs from schema "a" with table "b.c".
    return std::string(schema) + '\0' + std::string(name);
}

// Each table named as declared, where the list's view gave another case.
void UseDeclaredTableNames(std::vector<CatalogueTable>& tables, const std::vector<Row>& declared)
{
    // Maps each folded name to every declared spelling of it, since a case-sensitive database may
    // hold names that differ only in case.
    std::unordered_map<std::string, std::vector<std::string>> spellings;
    for (const Row& row : declared) {
        std::string qualified = Qualified(row.at(0), row.at(1));
        spellings[FoldedName(qualified)].push_back(std::move(qualified));
    }
    for (CatalogueTable& table : tables) {
        const std::string qualified = Qualified(table.schema, table.name);
        auto found = spellings.find(FoldedName(qualified));
        // A table with no declared counterpart keeps the name the list gave it.
        if (found == spellings.end()) continue;
        const std::string spelling = DeclaredSpelling(qualified, found->second);
        const size_t separator = spelling.find('\0');
        table.schema = spelling.substr(0, separator);
        table.name = spelling.substr(separator + 1);
    }
}

// Each column named as declared: `declared` rows are schema, table, column.
void UseDeclaredColumnNames(TableRowsById& rows, const std::vector<CatalogueTable>& tables,
                            const std::vector<Row>& declared)
{
    std::unordered_map<std::string, std::vector<std::string>> spellings;
    // The key is the folded schema and table, so these rows meet their table by name, while the
    // column rows below are found by its id.
    for (const Row& row : declared) spellings[FoldedName(Qualified(row.at(0), row.at(1)))].push_back(row.at(2));
    for (const CatalogueTable& table : tables) {
        auto names = spellings.find(FoldedName(Qualified(table.schema, table.name)));
        auto columns = rows.find(table.id);
        if (names == spellings.end() || columns == rows.end()) continue;
        for (Column& column : columns->second.columns) column.name = DeclaredSpelling(column.name, names->second);
    }
}

}  // namespace

TableList TableList::Load(OdbcConnection& connection) { return Read(connection, {}); }

TableList TableList::LoadFor(OdbcConnection& connection, std::string_view name)
{
    // "Sales.Store" is looked up both whole and as "Store", because a table's own name may contain
    // a dot. Without a dot both parameters are the same name.
    const size_t dot = name.find('.');
    const std::string afterDot(dot == std::string_view::npos ? name : name.substr(dot + 1));
    return Read(connection, {std::string(name), afterDot});
}

// `names` empty: every table; else the tables whose own name is either.
TableList TableList::Read(OdbcConnection& connection, const std::vector<std::string>& names)
{
    TableList list;
    const sql::CatalogueDialect& dialect = DialectOf(ReadRows(connection, Message(MessageId::ServerVersionNoun), std::nullopt,
                                                              std::string(sql::kProductVersion)));
    // The later column reads go through this pointer, so a list must come from Read before they
    // are called.
    list.dialect_ = &dialect;
    auto rows = ReadRows(connection, Message(MessageId::DefaultSchemaNoun), dialect.name, std::string(dialect.defaultSchema));
    // Both no row and an empty value fall back to dbo.
    list.defaultSchema_ = rows.empty() || rows.front().at(0).empty() ? "dbo" : rows.front().at(0);
    // The query text and its parameters both depend on `names`: the text for all goes with an
    // empty list, the text for one with the two names.
    auto text = [&](const sql::CatalogueRead& read) { return names.empty() ? sql::TextForAll(read) : OneOf(read); };
    const int timeout = WholeCatalogueTimeout(connection);
    for (Row& row : ReadRows(connection, Message(MessageId::TableListNoun), dialect.name, text(dialect.tables), names, timeout))
        list.tables_.push_back({std::move(row.at(0)), std::move(row.at(1)), std::move(row.at(2))});
    // This must come before the list is used to build names, as NameOf and the later reads by name
    // take the schema and table from here.
    if (!dialect.declaredTables.select.empty())
        UseDeclaredTableNames(list.tables_, ReadRows(connection, Message(MessageId::DeclaredTableNamesNoun), dialect.name,
                                                     text(dialect.declaredTables), names, timeout));
    // The default schema's tables first, as the names they are shown by are
    // the shortest; then by schema and name, as the query gives them.
    std::stable_partition(list.tables_.begin(), list.tables_.end(),
                          [&](const CatalogueTable& t) { return SameName(t.schema, list.defaultSchema_); });
    return list;
}

std::vector<std::string> TableList::Names() const
{
    std::vector<std::string> names;
    names.reserve(tables_.size());
    for (const CatalogueTable& table : tables_) names.push_back(NameOf(table));
    return names;
}

std::string TableList::NameOf(const CatalogueTable& table) const
{
    // With dbo as the default schema, dbo.Staff is shown as "Staff" and Sales.Store as
    // "Sales.Store".
    return SameName(table.schema, defaultSchema_) ? table.name : table.schema + "." + table.name;
}

const CatalogueTable* TableList::Find(std::string_view name) const
{
    // An exact match wins over one that ignores case, so Store and store stay distinct where both
    // exist. The result points into this list and is valid only as long as the list is.
    for (const CatalogueTable& table : tables_)
        if (NameOf(table) == name) return &table;
    for (const CatalogueTable& table : tables_)
        if (SameName(NameOf(table), name)) return &table;
    // Reaches a default schema's table asked for with its schema, such as "dbo.Staff", which
    // NameOf shortens to "Staff". The split is at the first dot.
    if (size_t dot = name.find('.'); dot != std::string_view::npos)
        for (const CatalogueTable& table : tables_)
            if (SameName(table.schema, name.substr(0, dot)) && SameName(table.name, name.substr(dot + 1))) return &table;
    return nullptr;
}

bool TableList::SharesItsName(const CatalogueTable& table) const
{
    // The table counts itself, so a second one of that name is needed to pass 1.
    return std::count_if(tables_.begin(), tables_.end(),
                         [&](const CatalogueTable& t) { return SameName(t.name, table.name); }) > 1;
}

TableColumns TableList::Describe(const CatalogueTable& table, std::vector<Column> columns,
                                 std::vector<std::string> keyColumns) const
{
    TableColumns described;
    described.keyColumns = std::move(keyColumns);
    described.columns = std::move(columns);
    described.name = table.name;
    const bool shared = SharesItsName(table);
    // A bare name reaches the default schema's table only while no table of
    // that name is the login's own elsewhere, so a shared name is qualified.
    if (!SameName(table.schema, defaultSchema_) || shared) described.schema = table.schema;
    // If dbo and Sales both have a Store, both are qualified in statements, but only the Sales one
    // gets a code name, "Sales.Store"; the default schema's table keeps the plain name.
    if (shared && !SameName(table.schema, defaultSchema_)) described.codeName = NameOf(table);
    return described;
}

TableColumns TableList::ReadColumns(OdbcConnection& connection, const CatalogueTable& table) const
{
    const sql::CatalogueDialect& dialect = *dialect_;
    const std::string name = NameOf(table);
    TableRowsById rows;
    AddColumnRows(rows, ReadRows(connection, Message(MessageId::ColumnsOfNoun, {name}), dialect.name, OneOf(dialect.columns, table.id)));
    auto found = rows.find(table.id);
    // No column rows gives an empty result, and the key is then not queried.
    if (found == rows.end()) return {};
    if (!dialect.declaredColumns.select.empty())
        UseDeclaredColumnNames(rows, {table},
                               ReadRows(connection, Message(MessageId::DeclaredColumnNamesOfNoun, {name}), dialect.name,
                                        OneOf(dialect.declaredColumns), {table.schema, table.name}));
    AddKeyRows(rows, ReadRows(connection, Message(MessageId::KeysOfNoun, {name}), dialect.name, OneOf(dialect.keys, table.id)));
    std::vector<std::string> key = ChooseKey(found->second);  // before the columns move out
    return Describe(table, std::move(found->second.columns), std::move(key));
}

std::map<std::string, TableColumns> TableList::ReadAllColumns(OdbcConnection& connection) const
{
    // Reads the whole catalogue in at most three queries, instead of a set of them for each table.
    const sql::CatalogueDialect& dialect = *dialect_;
    const int timeout = WholeCatalogueTimeout(connection);
    TableRowsById rows;
    AddColumnRows(rows, ReadRows(connection, Message(MessageId::EveryColumnNoun), dialect.name, sql::TextForAll(dialect.columns), {},
                                 timeout));
    if (!dialect.declaredColumns.select.empty())
        UseDeclaredColumnNames(rows, tables_,
                               ReadRows(connection, Message(MessageId::EveryDeclaredColumnNameNoun), dialect.name,
                                        sql::TextForAll(dialect.declaredColumns), {}, timeout));
    AddKeyRows(rows, ReadRows(connection, Message(MessageId::EveryKeyNoun), dialect.name, sql::TextForAll(dialect.keys), {}, timeout));
    std::map<std::string, TableColumns> tables;
    for (const CatalogueTable& table : tables_) {
        auto found = rows.find(table.id);
        // A table without column rows is left out of the map, so a caller may not find every name
        // that Names gives.
        if (found == rows.end()) continue;
        std::vector<std::string> key = ChooseKey(found->second);  // before the columns move out
        // Keyed by the same text that Names shows, so the two can be matched directly.
        tables.emplace(NameOf(table), Describe(table, std::move(found->second.columns), std::move(key)));
    }
    return tables;
}

std::vector<std::string> LoadTableList(OdbcConnection& connection) { return TableList::Load(connection).Names(); }

TableColumns ReadTableColumns(OdbcConnection& connection, const std::string& tableName)
{
    // The narrowed list still holds the tables of the same name in other schemas, which Describe
    // needs to see that a name is shared.
    const TableList list = TableList::LoadFor(connection, tableName);
    const CatalogueTable* table = list.Find(tableName);
    // An unknown table gives an empty description rather than an error.
    return table ? list.ReadColumns(connection, *table) : TableColumns{};
}

std::map<std::string, TableColumns> ReadAllTableColumns(OdbcConnection& connection, const TableList& list)
{
    return list.ReadAllColumns(connection);
}

}  // namespace scribant
