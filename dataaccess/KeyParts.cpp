#include "dataaccess/KeyParts.h"

#include <algorithm>

#include "dataaccess/ColumnPass.h"
#include "fragments/PascalNames.h"

namespace scribant {

std::string KeyParams(const TableCode& table)
{
    std::string params = "const ";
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
        condition += value.empty() ? std::string_view(key.param) : value;
    }
    return condition;
}

std::string KeyFormatArgs(const MethodModel& method)
{
    std::string args;
    for (const StatementValue& key : method.key) args += (args.empty() ? "" : ", ") + SqlTextArg(key);
    return args;
}

std::string SelectList(const TableCode& table)
{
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
        const size_t hole = text.find("%s");
        list += std::string(text.substr(0, hole)) + column.sqlName + std::string(text.substr(hole + 2)) + " as " +
                column.sqlName;
    }
    return list;
}

std::vector<std::string> UnwrittenComments(const TableMethods& methods)
{
    std::vector<std::string> comments;
    for (const std::string& omission : methods.omissions) comments.push_back("    " + PascalComment(omission));
    return comments;
}

}  // namespace scribant
