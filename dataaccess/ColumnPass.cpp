#include "dataaccess/ColumnPass.h"

#include "dataaccess/ColumnTypes.h"

namespace scribant {

namespace {

// How a column of each kind appears in the generated code.
struct KindTexts {
    std::string_view param;  // after the name in the parameter list
    std::string_view value;  // its directive in the SQL format text
    bool quoted;             // whether its Format argument is QuotedStr(name)
};

constexpr KindTexts kIntTexts{": Integer; ", " %d", false};
constexpr KindTexts kFloatTexts{": Single; ", " %f", false};
constexpr KindTexts kStrTexts{": string; ", " %s", true};

const KindTexts& TextsOfKind(int kind)
{
    switch (kind) {
    case kIntKind: return kIntTexts;
    case kFloatKind: return kFloatTexts;
    default: return kStrTexts;
    }
}

constexpr std::string_view kSeparator = ", ";

void AppendItem(std::string& list, std::string_view item)
{
    list += item;
    list += kSeparator;
}

// Each list ends in a two-byte separator (", " or "; ") after its last item.
void CutLastSeparator(std::string& list) { list.resize(list.size() - kSeparator.size()); }

}  // namespace

ColumnLists PassColumns(const std::vector<Column>& columns, std::string_view lastArg)
{
    ColumnLists lists;
    for (const Column& column : columns) {
        const KindTexts& kind = TextsOfKind(ColumnTypeKind(column.type));
        AppendItem(lists.names, column.name);
        AppendItem(lists.values, kind.value);
        AppendItem(lists.assignments, column.name + "=" + std::string(kind.value));
        AppendItem(lists.formatArgs, kind.quoted ? "QuotedStr(" + column.name + ")" : column.name);
        lists.params += column.name;
        lists.params += kind.param;
    }
    if (columns.empty()) return lists;
    if (!lastArg.empty()) AppendItem(lists.formatArgs, lastArg);
    for (std::string* list : {&lists.names, &lists.values, &lists.assignments, &lists.formatArgs, &lists.params})
        CutLastSeparator(*list);
    lists.params.insert(0, "const ");
    return lists;
}

}  // namespace scribant
