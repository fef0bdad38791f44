#include "cli/OfflineColumns.h"

#include <algorithm>

#include "core/Error.h"

namespace scribant::cli {

OfflineColumns::OfflineColumns(std::vector<Column> columns, std::optional<std::string> key)
    : columns_(std::move(columns)), key_(std::move(key))
{
}

TableColumns OfflineColumns::ReadColumns(const std::string& tableName)
{
    TableColumns table{columns_, {}};
    if (key_) {
        bool known = std::any_of(columns_.begin(), columns_.end(), [&](const Column& c) { return c.name == *key_; });
        if (!known) throw ScribantError("Key column " + *key_ + " is not a column of table " + tableName);
        table.keyColumn = *key_;
    } else if (!columns_.empty()) {
        table.keyColumn = columns_.front().name;
    }
    return table;
}

}  // namespace scribant::cli
