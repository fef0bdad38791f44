/*
 * Joins the columns of a table's key, in key order, into the parameter list, where condition and
 * Format arguments of the generated methods.
 */
#include "dataaccess/KeyParts.h"

#include "dataaccess/ColumnPass.h"
#include "fragments/PascalNames.h"

namespace scribant {

std::string KeyParams(const TableCode& table)
{
    std::string params = "const ";
    // The address tells the first key from the rest, so the loop must take each key by reference;
    // a copy would put a comma before the first name.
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

}  // namespace scribant
