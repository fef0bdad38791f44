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
    params += column.PascalType();
    const std::string comment = RenamedComment(column.param, "", column.name);
    if (!comment.empty()) {
        params += ' ';
        params += comment;
    }
    params += "; ";
}

// Room for every list at once, so a wide table's lists are allocated once.
void ReserveLists(ColumnLists& lists, const std::vector<ColumnCode>& columns, std::string_view lastArg)
{
    size_t sqlNames = 0, directives = 0, args = lastArg.size() + kSeparator.size(), params = 0;
    for (const ColumnCode& column : columns) {
        const ValueKind& kind = *column.kind;
        sqlNames += column.sqlName.size() + kSeparator.size();
        directives += kNullableDirective.size() + kSeparator.size();
        // The null helpers' names are at most 13 bytes, the type names 8.
        args += 16 + column.param.size() + kSeparator.size();
        // The comment, when there is one, holds the column's name and a few bytes.
        params += column.param.size() + kind.pascalType.size() + column.name.size() + 24;
    }
    lists.names.reserve(sqlNames);
    lists.values.reserve(directives);
    lists.assignments.reserve(sqlNames + directives + columns.size());
    lists.formatArgs.reserve(args);
    lists.params.reserve(params);
}

}  // namespace

ColumnLists PassColumns(const std::vector<ColumnCode>& columns, std::string_view lastArg)
{
    ColumnLists lists;
    ReserveLists(lists, columns, lastArg);
    bool any = false;
    for (const ColumnCode& column : columns) {
        if (!column.Written()) continue;
        any = true;
        AppendItem(lists.names, {column.sqlName});
        AppendItem(lists.values, {column.Directive()});
        AppendItem(lists.assignments, {column.sqlName, "=", column.Directive()});
        AppendItem(lists.formatArgs, {column.FormatArg()});
        AppendParam(lists.params, column);
    }
    if (!any) return lists;
    if (!lastArg.empty()) AppendItem(lists.formatArgs, {lastArg});
    for (std::string* list : {&lists.names, &lists.values, &lists.assignments, &lists.formatArgs, &lists.params})
        CutLastSeparator(*list);
    lists.params.insert(0, "const ");
    return lists;
}

}  // namespace scribant
