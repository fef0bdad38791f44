/*
 * Gathers flat catalogue rows into one entry per table, picks from an entry the columns that
 * identify a row, and settles how a name is spelled. Column rows have to be added before key rows,
 * because only AddColumnRows creates entries; ChooseKey then works on the finished entry.
 */
#include "db/CatalogueRows.h"

#include <algorithm>

#include "core/Text.h"

namespace scribant {

void AddColumnRows(TableRowsById& tables, std::vector<Row> rows)
{
    for (Row& row : rows) {
        TableRows& table = tables[row.at(0)];
        // The two vectors grow in step, so an index found in columnIds is valid in columns;
        // ChooseKey relies on that.
        table.columnIds.push_back(std::move(row.at(1)));
        table.columns.push_back(
            {std::move(row.at(2)), std::move(row.at(3)), row.at(4) == "1", row.at(5) == "1", row.at(6) == "1"});
    }
}

void AddKeyRows(TableRowsById& tables, std::vector<Row> rows)
{
    for (Row& row : rows) {
        auto table = tables.find(row.at(0));
        if (table == tables.end()) continue;
        // Without the object id the rest moves down one place: rank at 0, key name at 1, column id
        // at 2, as ChooseKey reads them.
        row.erase(row.begin());
        table->second.keys.push_back(std::move(row));
    }
}

std::vector<std::string> ChooseKey(const TableRows& table)
{
    const std::vector<Row>& keys = table.keys;
    // The key's column, when it exists and may find a row.
    auto usable = [&](const Row& part) -> const Column* {
        auto id = std::find(table.columnIds.begin(), table.columnIds.end(), part.at(2));
        if (id == table.columnIds.end()) return nullptr;
        const Column& column = table.columns[static_cast<size_t>(id - table.columnIds.begin())];
        return part.at(0) == "0" || !column.nullable ? &column : nullptr;
    };
    for (size_t first = 0; first < keys.size();) {
        // The rows of one key must be adjacent, as the reads' "order by" leaves them; [first, end)
        // spans one key.
        size_t end = first;
        while (end < keys.size() && keys[end].at(0) == keys[first].at(0) && keys[end].at(1) == keys[first].at(1)) ++end;
        std::vector<std::string> key;
        for (size_t i = first; i < end; ++i)
            if (const Column* column = usable(keys[i])) key.push_back(column->name);
        // One unusable column rules out the whole key: two rows with one nullable column give 1
        // name against 2, and the next key is tried.
        if (!key.empty() && key.size() == end - first) return key;
        first = end;
    }
    return {};
}

std::string FoldedName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::string DeclaredSpelling(const std::string& name, const std::vector<std::string>& declared)
{
    if (std::find(declared.begin(), declared.end(), name) != declared.end()) return name;
    const std::string* spelling = nullptr;
    for (const std::string& candidate : declared) {
        if (!EqualsIgnoringAsciiCase(candidate, name)) continue;
        if (spelling) return name;  // two spellings: neither is surely its own
        spelling = &candidate;
    }
    return spelling ? *spelling : name;
}

}  // namespace scribant
