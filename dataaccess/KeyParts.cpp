/*
 * Builds the pieces of SQL and Pascal text that the method writers join into signatures,
 * statements and Format calls. The key functions all walk table.key in the same order, which is
 * what pairs the nth "%s" of KeyCondition with the nth argument of KeyFormatArgs.
 */
#include "dataaccess/KeyParts.h"

#include <algorithm>

#include "fragments/PascalNames.h"

namespace scribant {

std::string KeyParams(const TableCode& table)
{
    std::string params = "const ";
    // params is never empty here, so the first key is told by its address instead.
    for (const KeyCode& key : table.key) params += (&key == &table.key.front() ? "" : ", ") + key.param;
    return params + ": string";
}

std::string KeyCondition(const TableCode& table, std::string_view equals, std::string_view value)
{
    std::string condition;
    for (const KeyCode& key : table.key) {
        if (!condition.empty()) condition += " and ";
        condition += key.sqlName;
        condition += equals;
        // An empty value stands for the key's own parameter name, the one AddKeyParams later looks
        // up with ParamByName.
        condition += value.empty() ? std::string_view(key.param) : value;
    }
    return condition;
}

std::string KeyFormatArgs(const TableCode& table)
{
    std::string args;
    for (const KeyCode& key : table.key) args += (args.empty() ? "" : ", ") + key.FormatArg();
    return args;
}

std::string SelectList(const TableCode& table)
{
    // One column that needs server text switches the whole statement to a list, since "*" would
    // return that column unconverted.
    const bool listed = std::any_of(table.columns.begin(), table.columns.end(),
                                    [](const ColumnCode& column) { return !ServerTextOf(column.type).empty(); });
    if (!listed) return "*";
    std::string list;
    for (const ColumnCode& column : table.columns) {
        if (!list.empty()) list += ", ";
        const std::string_view text = ServerTextOf(column.type);
        if (text.empty()) {
            list += column.sqlName;
            continue;
        }
        // Each text in ServerTextOf holds one "%s", so the search finds it. HireDate as datetime
        // gives "convert(nvarchar(30), HireDate, 126) as HireDate"; the alias keeps the field
        // within reach of FieldByName.
        const size_t hole = text.find("%s");
        list += std::string(text.substr(0, hole)) + column.sqlName + std::string(text.substr(hole + 2)) + " as " +
                column.sqlName;
    }
    return list;
}

std::vector<std::string> UnwrittenComments(const TableCode& table)
{
    std::vector<std::string> comments;
    if (!table.keyed)
        comments.push_back("    " + PascalComment("No update or delete: " + table.name +
                                                  " has neither a primary key nor a unique key of NOT NULL "
                                                  "columns, so nothing finds exactly one of its rows"));
    for (const ColumnCode& column : table.columns)
        if (!column.Written() && &column != table.Identity())
            comments.push_back("    " + PascalComment(column.name + " is not written: " +
                                                      std::string(column.notWritten)));
    return comments;
}

}  // namespace scribant
