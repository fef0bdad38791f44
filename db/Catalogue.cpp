#include "db/Catalogue.h"

#include "db/CatalogueSql.h"

namespace scribant {

std::vector<std::string> LoadTableList(OdbcConnection& connection)
{
    std::vector<std::string> names;
    for (Row& row : connection.Query(sql::kTableList)) names.push_back(std::move(row.at(0)));
    return names;
}

TableColumns ReadTableColumns(OdbcConnection& connection, const std::string& tableName)
{
    TableColumns table;
    for (Row& row : connection.Query(sql::kColumns, {tableName}))
        table.columns.push_back({std::move(row.at(0)), std::move(row.at(2))});
    if (table.columns.empty()) return table;
    auto key = connection.Query(sql::kPrimaryKey, {tableName});
    table.keyColumn = key.empty() ? table.columns.front().name : key.front().at(0);
    return table;
}

}  // namespace scribant
