#include "dataaccess/ColumnPass.h"

#include <initializer_list>

namespace scribant {

namespace {

constexpr std::string_view kSeparator = ", ";

// An item made of `parts`, then the separator.
void AppendItem(std::string& list, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts) list += part;
    list += kSeparator;
}

// Each list ends in a two-byte separator (", " or "; ") after its last item.
void CutLastSeparator(std::string& list) { list.resize(list.size() - kSeparator.size()); }

void AppendParam(std::string& params, const ColumnCode& column)
{
    params += column.param;
    params += ": ";
    params += column.kind->pascalType;
    const std::string comment = RenamedComment(column.param, "", column.name);
    if (!comment.empty()) {
        params += ' ';
        params += comment;
    }
    params += "; ";
}

}  // namespace

ColumnLists PassColumns(const std::vector<ColumnCode>& columns, std::string_view lastArg)
{
    ColumnLists lists;
    for (const ColumnCode& column : columns) {
        const ValueKind& kind = *column.kind;
        AppendItem(lists.names, {column.sqlName});
        AppendItem(lists.values, {kind.directive});
        AppendItem(lists.assignments, {column.sqlName, "=", kind.directive});
        AppendItem(lists.formatArgs, {kind.argPrefix, column.param, kind.argSuffix});
        AppendParam(lists.params, column);
    }
    if (columns.empty()) return lists;
    if (!lastArg.empty()) AppendItem(lists.formatArgs, {lastArg});
    for (std::string* list : {&lists.names, &lists.values, &lists.assignments, &lists.formatArgs, &lists.params})
        CutLastSeparator(*list);
    lists.params.insert(0, "const ");
    return lists;
}

}  // namespace scribant
