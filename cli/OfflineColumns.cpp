/*
 * Answers a request for any table with the one column list it was built with, and works out the
 * key from an optional list of names: no list means the first column, an empty list no key.
 */
#include "cli/OfflineColumns.h"

#include <algorithm>

#include "core/Error.h"
#include "core/Text.h"

namespace scribant::cli {

namespace {

// "OrderID, ProductID" into its names; an empty text names no column.
std::vector<std::string> KeyNames(const std::string& list)
{
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos <= list.size()) {
        // For "A, B" the first comma is at 1, so pos moves to 2; then no comma is found, the size
        // 4 stands in for it, " B" is trimmed to "B", and pos becomes 5, which ends the loop.
        // Blank items are dropped.
        size_t comma = std::min(list.find(',', pos), list.size());
        if (std::string name = Trim(std::string_view(list).substr(pos, comma - pos)); !name.empty())
            names.push_back(std::move(name));
        pos = comma + 1;
    }
    return names;
}

}  // namespace

OfflineColumns::OfflineColumns(std::vector<Column> columns, std::optional<std::string> key)
    : columns_(std::move(columns)), key_(std::move(key))
{
}

TableColumns OfflineColumns::ReadColumns(const std::string& tableName)
{
    TableColumns table;
    table.columns = columns_;
    if (!key_) {
        // Without this test, front() on an empty list would be undefined behaviour.
        if (!columns_.empty()) table.keyColumns = {columns_.front().name};
        return table;
    }
    table.keyColumns = KeyNames(*key_);
    for (const std::string& key : table.keyColumns) {
        // Names must match exactly, letter case included.
        bool known = std::any_of(columns_.begin(), columns_.end(), [&](const Column& c) { return c.name == key; });
        if (!known) throw ScribantError(AsGiven("Key column " + key + " is not a column of table " + tableName));
    }
    return table;
}

}  // namespace scribant::cli
