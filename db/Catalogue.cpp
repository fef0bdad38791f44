#include "db/Catalogue.h"

#include <algorithm>

#include "core/Error.h"
#include "core/Text.h"
#include "db/CatalogueSql.h"

namespace scribant {

namespace {

// The schema a bare name reaches first: schema_name() from SQL Server 2005
// on; before, the user's own name, as owners were users.
std::string DefaultSchema(OdbcConnection& connection)
{
    try {
        auto rows = connection.Query("select schema_name()");
        if (!rows.empty() && !rows.front().at(0).empty()) return rows.front().at(0);
    } catch (const ScribantError&) {
    }
    auto rows = connection.Query("select user_name()");
    return rows.empty() || rows.front().at(0).empty() ? "dbo" : rows.front().at(0);
}

bool SameName(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

// Column rows: schema, table, column, type, isnullable, IsIdentity, IsComputed.
Column ColumnOf(Row& row)
{
    return {std::move(row.at(2)), std::move(row.at(3)), row.at(4) == "1", row.at(5) == "1", row.at(6) == "1"};
}

// Key rows: schema, table, rank, key name, column, position; in key order.
// The first key (by rank, then name) whose columns all exist and are NOT
// NULL; a primary key always qualifies.
std::vector<std::string> ChooseKey(const std::vector<Column>& columns, const std::vector<Row>& keys)
{
    auto usable = [&](const std::string& name, bool primary) {
        auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.name == name; });
        return column != columns.end() && (primary || !column->nullable);
    };
    for (size_t first = 0; first < keys.size();) {
        size_t end = first;
        while (end < keys.size() && keys[end].at(2) == keys[first].at(2) && keys[end].at(3) == keys[first].at(3)) ++end;
        std::vector<std::string> key;
        bool ok = true;
        for (size_t i = first; i < end; ++i) {
            ok = ok && usable(keys[i].at(4), keys[i].at(2) == "0");
            key.push_back(keys[i].at(4));
        }
        if (ok && !key.empty()) return key;
        first = end;
    }
    return {};
}

}  // namespace

TableList TableList::Load(OdbcConnection& connection) { return Read(connection, sql::kTableList, {}); }

TableList TableList::LoadFor(OdbcConnection& connection, std::string_view name)
{
    const size_t dot = name.find('.');
    const std::string afterDot(dot == std::string_view::npos ? name : name.substr(dot + 1));
    return Read(connection, sql::kTablesNamed, {std::string(name), afterDot});
}

TableList TableList::Read(OdbcConnection& connection, const char* sql, const std::vector<std::string>& parameters)
{
    TableList list;
    list.defaultSchema_ = DefaultSchema(connection);
    for (Row& row : connection.Query(sql, parameters))
        list.tables_.push_back({std::move(row.at(0)), std::move(row.at(1))});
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
    return SameName(table.schema, defaultSchema_) ? table.name : table.schema + "." + table.name;
}

const CatalogueTable* TableList::Find(std::string_view name) const
{
    for (const CatalogueTable& table : tables_)
        if (NameOf(table) == name) return &table;
    for (const CatalogueTable& table : tables_)
        if (SameName(NameOf(table), name)) return &table;
    if (size_t dot = name.find('.'); dot != std::string_view::npos)
        for (const CatalogueTable& table : tables_)
            if (SameName(table.schema, name.substr(0, dot)) && SameName(table.name, name.substr(dot + 1))) return &table;
    return nullptr;
}

bool TableList::SharesItsName(const CatalogueTable& table) const
{
    return std::count_if(tables_.begin(), tables_.end(),
                         [&](const CatalogueTable& t) { return SameName(t.name, table.name); }) > 1;
}

TableColumns TableList::Describe(const CatalogueTable& table, std::vector<Column> columns,
                                 const std::vector<Row>& keys) const
{
    TableColumns described;
    described.keyColumns = ChooseKey(columns, keys);
    described.columns = std::move(columns);
    described.name = table.name;
    const bool shared = SharesItsName(table);
    // A bare name reaches the default schema's table only while no table of
    // that name is the login's own elsewhere, so a shared name is qualified.
    if (!SameName(table.schema, defaultSchema_) || shared) described.schema = table.schema;
    if (shared && !SameName(table.schema, defaultSchema_)) described.codeName = NameOf(table);
    return described;
}

std::vector<std::string> LoadTableList(OdbcConnection& connection) { return TableList::Load(connection).Names(); }

TableColumns ReadTableColumns(OdbcConnection& connection, const std::string& tableName)
{
    const TableList list = TableList::LoadFor(connection, tableName);
    const CatalogueTable* table = list.Find(tableName);
    if (!table) return {};
    std::vector<Column> columns;
    for (Row& row : connection.Query(sql::kColumns, {table->schema, table->name})) columns.push_back(ColumnOf(row));
    if (columns.empty()) return {};
    const auto keys = connection.Query(sql::kKeys, {table->schema, table->name, table->schema, table->name});
    return list.Describe(*table, std::move(columns), keys);
}

std::map<std::string, TableColumns> ReadAllTableColumns(OdbcConnection& connection, const TableList& list)
{
    std::map<std::pair<std::string, std::string>, std::vector<Column>> columns;
    for (Row& row : connection.Query(sql::kAllColumns)) columns[{row.at(0), row.at(1)}].push_back(ColumnOf(row));
    std::map<std::pair<std::string, std::string>, std::vector<Row>> keys;
    for (Row& row : connection.Query(sql::kAllKeys)) keys[{row.at(0), row.at(1)}].push_back(std::move(row));
    std::map<std::string, TableColumns> tables;
    for (const CatalogueTable& table : list.Tables()) {
        auto found = columns.find({table.schema, table.name});
        if (found == columns.end()) continue;
        tables.emplace(list.NameOf(table), list.Describe(table, std::move(found->second), keys[{table.schema, table.name}]));
    }
    return tables;
}

}  // namespace scribant
