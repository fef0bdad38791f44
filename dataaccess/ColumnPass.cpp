/*
 * Builds the comma- and semicolon-separated lists from which the SQL statements, their Format
 * arguments and the Pascal method heads are put together. PassColumns fills all five in one walk
 * over the written values, so the directives and the arguments keep the same order, which Format
 * relies on to match them. MethodParams then joins key, written and identity parameters into one
 * head.
 */
#include "dataaccess/ColumnPass.h"

#include <initializer_list>

#include "dataaccess/KeyParts.h"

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

// Has to agree with SqlTextArg: a nullable value is passed there through a null helper, so its
// directive no longer depends on the kind.
std::string_view Directive(const StatementValue& value)
{
    return value.nullable ? kNullableDirective : value.kind->directive;
}

void AppendParam(std::string& params, const StatementValue& value)
{
    params += value.param;
    params += ": ";
    params += value.nullable ? kNullablePascalType : value.kind->pascalType;
    const std::string comment = RenamedComment(value.param, "", value.column->name);
    if (!comment.empty()) {
        params += ' ';
        params += comment;
    }
    params += "; ";
}

// Room for every list at once, so a wide table's lists are allocated once.
void ReserveLists(ColumnLists& lists, const std::vector<StatementValue>& values, std::string_view lastArg)
{
    // These sizes are estimates that only save reallocations; a list that outgrows its share still
    // comes out right.
    size_t sqlNames = 0, directives = 0, args = lastArg.size() + kSeparator.size(), params = 0;
    for (const StatementValue& value : values) {
        sqlNames += value.sqlName.size() + kSeparator.size();
        directives += kNullableDirective.size() + kSeparator.size();
        // The null helpers' names are at most 13 bytes, the type names 8.
        args += 16 + value.param.size() + kSeparator.size();
        // The comment, when there is one, holds the column's name and a few bytes.
        params += value.param.size() + value.kind->pascalType.size() + value.column->name.size() + 24;
    }
    lists.names.reserve(sqlNames);
    lists.values.reserve(directives);
    // The extra byte per value is for the "=" between name and directive.
    lists.assignments.reserve(sqlNames + directives + values.size());
    lists.formatArgs.reserve(args);
    lists.params.reserve(params);
}

}  // namespace

ColumnLists PassColumns(const std::vector<StatementValue>& written, std::string_view lastArg)
{
    ColumnLists lists;
    // With nothing written, every list stays empty and lastArg is dropped. Going on would cut a
    // separator from empty strings, whose size would wrap around.
    if (written.empty()) return lists;
    ReserveLists(lists, written, lastArg);
    for (const StatementValue& value : written) {
        AppendItem(lists.names, {value.sqlName});
        AppendItem(lists.values, {Directive(value)});
        AppendItem(lists.assignments, {value.sqlName, "=", Directive(value)});
        AppendItem(lists.formatArgs, {SqlTextArg(value)});
        AppendParam(lists.params, value);
    }
    // The key's arguments follow those of the columns because an update's where clause follows its
    // set list: with two written columns they start at the third directive.
    if (!lastArg.empty()) AppendItem(lists.formatArgs, {lastArg});
    // For columns ID and Name, names is "ID, Name, " here and becomes "ID, Name".
    for (std::string* list : {&lists.names, &lists.values, &lists.assignments, &lists.formatArgs, &lists.params})
        CutLastSeparator(*list);
    lists.params.insert(0, "const ");
    return lists;
}

std::string SqlTextArg(const StatementValue& value)
{
    std::string arg;
    if (value.nullable) {
        // The national helper takes precedence over the kind's own, and neither the national
        // prefix nor the kind's prefix and suffix is added around it.
        arg = value.national ? kNationalNullHelper : value.kind->nullHelper;
        arg += '(';
        arg += value.param;
        arg += ')';
        return arg;
    }
    if (value.national) arg = kNationalPrefix;
    arg += value.kind->argPrefix;
    arg += value.param;
    arg += value.kind->argSuffix;
    return arg;
}

// Gives the same text as the params list of PassColumns, so both forms of MethodParams produce the
// same head.
std::string ParamList(const std::vector<StatementValue>& values)
{
    if (values.empty()) return {};
    std::string params = "const ";
    for (const StatementValue& value : values) AppendParam(params, value);
    CutLastSeparator(params);
    return params;
}

std::string MethodParams(const TableCode& table, const MethodModel& method)
{
    return MethodParams(table, method, ParamList(method.written));
}

std::string MethodParams(const TableCode& table, const MethodModel& method, std::string_view written)
{
    // An insert has no existing row to find, so it takes no key parameters.
    std::string params = method.kind == MethodKind::Insert ? std::string() : KeyParams(table);
    if (!written.empty()) {
        if (!params.empty()) params += "; ";
        params += written;
    }
    // The identity goes last, and without a leading separator when it is the only parameter, as in
    // an insert that writes no column.
    if (const ColumnCode* identity = method.identity)
        params += (params.empty() ? "" : "; ") + ("out " + identity->param + ": " + std::string(identity->kind->pascalType));
    return params;
}

}  // namespace scribant
