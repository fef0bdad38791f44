#pragma once

#include <string>
#include <vector>

#include "dataaccess/TableColumns.h"

namespace scribant::testing {

// The type names of SQL Server 2000's systypes rows, sysname included.
inline const std::vector<std::string>& ServerTypeNames()
{
    static const std::vector<std::string> names = {
        "image", "text",  "uniqueidentifier", "tinyint",    "smallint", "int",       "smalldatetime",
        "real",  "money", "datetime",         "float",      "sql_variant", "ntext",  "bit",
        "decimal", "numeric", "smallmoney",   "bigint",     "varbinary", "varchar", "binary",
        "char",  "timestamp", "nvarchar",     "sysname",    "nchar"};
    return names;
}

// A column of every such type, each named after its type (col_int, ...).
inline std::vector<Column> EveryServerType()
{
    std::vector<Column> columns;
    for (const std::string& type : ServerTypeNames()) columns.push_back({"col_" + type, type});
    return columns;
}

}  // namespace scribant::testing
