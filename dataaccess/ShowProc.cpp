/*
 * Writes the Delphi profile's show method: its heads, a select top 1 constant, a head snippet, one
 * assignment per column and a tail. SelectList and ShownValue also serve the Lazarus profile and
 * depend on each other: a column cast to text in the select list keeps its own name as alias, so
 * the lookup by field name still finds it.
 */
#include "dataaccess/ShowProc.h"

#include <algorithm>

#include "dataaccess/ColumnPass.h"
#include "dataaccess/KeyParts.h"
#include "dataaccess/MethodHeads.h"
#include "dataaccess/PascalTexts.h"
#include "fragments/PascalSnippet.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// The show method, as pascal/AdoMethods.pas writes it.
const PascalSnippet kShowHead{kAdoMethodsPascal, "show-head"};
const PascalSnippet kShowColumn{kAdoMethodsPascal, "show-column"};
const PascalSnippet kShowTail{kAdoMethodsPascal, "show-tail"};

}  // namespace

std::string SelectList(const TableCode& table)
{
    const bool listed = std::any_of(table.columns.begin(), table.columns.end(),
                                    [](const ColumnCode& column) { return !ServerTextOf(column.type).empty(); });
    // One column that needs a cast makes the whole list explicit, since * cannot carry one.
    if (!listed) return "*";
    std::string list;
    for (const ColumnCode& column : table.columns) {
        if (!list.empty()) list += ", ";
        const std::string_view text = ServerTextOf(column.type);
        if (text.empty()) {
            list += column.sqlName;
            continue;
        }
        // The column's name takes the place of the two characters of %s, so the text must hold
        // one: "cast(%s as nvarchar(4000))" and Node give "cast(Node as nvarchar(4000)) as Node".
        const size_t hole = text.find("%s");
        list += std::string(text.substr(0, hole)) + column.sqlName + std::string(text.substr(hole + 2)) + " as " +
                column.sqlName;
    }
    return list;
}

std::string ShownValue(const ColumnCode& column, std::string_view field)
{
    // Kinds are told apart by address, so column.kind must point to the shared constant itself; a
    // copy of it would fall through to AsString.
    const ValueKind* kind = column.kind;
    if (kind == &kBinaryValue) return std::string(kBinaryTextMethod) + "(" + std::string(field) + ")";
    if (kind == &kFloatValue) return std::string(kFloatShownMethod) + "(" + std::string(field) + ")";
    if (kind == &kDecimalValue) return std::string(kDecimalShownMethod) + "(" + std::string(field) + ")";
    return std::string(field) + ".AsString";
}

void GenShowProc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& show)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formClass, "procedure", table.showMethod + "(" + MethodParams(table, show) + ");",
                   RenamedComment(table.showMethod, "Show", table.name));
    // The constant comes first because the head snippet refers to it by the name returned here.
    const std::string constant =
        AddStatementConst(buffers, table.showMethod,
                          "select top 1 " + SelectList(table) + " from " + table.sqlName + " where " +
                              KeyCondition(table, " = ", "%s") + "; ");
    AddSnippet(buffers.FormFuncs, kShowHead,
               {{"statement", constant}, {"key", KeyFormatArgs(show)}, {"query", target.queryName}});
    for (const ColumnCode& column : table.columns)
        AddSnippet(buffers.FormFuncs, kShowColumn,
                   {{"edit", column.edit},
                    {"value", ShownValue(column, "FieldByName(" + PascalLiteral(column.name) + ")")},
                    {"type", column.type}});
    AddSnippet(buffers.FormFuncs, kShowTail, {});
    buffers.FormFuncs.emplace_back();
}

}  // namespace scribant
