#include "dataaccess/ShowProc.h"

#include "dataaccess/KeyParts.h"
#include "dataaccess/MethodHeads.h"
#include "fragments/LineTemplate.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// The method body after its statement constant, cut where one assignment
// line per column goes.
const PreparedTemplate kShowHead{
    "var?"
    "  ExeSql: string; ?"
    "begin?"
    "  ExeSql := Format(%s, [%s]);?"
    "  with %s do?"
    "  begin?"
    "    close;?"
    "    sql.clear;?"
    "    sql.add(ExeSql);?"
    "    Open;?"
    "    if RecordCount=1 then?"
    "    begin?"};
const PreparedTemplate kShowColumn{"      %s.Text :=  %s; // %s?"};
const PreparedTemplate kShowTail{
    "    end;?"
    "  end;?"
    "end;?"};

}  // namespace

std::string ShownValue(const ColumnCode& column, std::string_view field)
{
    const ValueKind* kind = column.kind;
    if (kind == &kBinaryValue) return std::string(kBinaryTextMethod) + "(" + std::string(field) + ")";
    if (kind == &kFloatValue) return std::string(kFloatShownMethod) + "(" + std::string(field) + ")";
    if (kind == &kDecimalValue) return std::string(kDecimalShownMethod) + "(" + std::string(field) + ")";
    return std::string(field) + ".AsString";
}

void GenShowProc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formClass, "procedure", table.showMethod + "(" + KeyParams(table) + ");",
                   RenamedComment(table.showMethod, "Show", table.name));
    const std::string constant =
        AddStatementConst(buffers, table.showMethod,
                          "select top 1 " + SelectList(table) + " from " + table.sqlName + " where " +
                              KeyCondition(table, " = ", "%s") + "; ");
    AddLineTemplate(buffers.FormFuncs, kShowHead, {constant, KeyFormatArgs(table), target.queryName});
    for (const ColumnCode& column : table.columns)
        AddLineTemplate(buffers.FormFuncs, kShowColumn,
                        {column.edit, ShownValue(column, "FieldByName(" + PascalLiteral(column.name) + ")"),
                         column.type});
    AddLineTemplate(buffers.FormFuncs, kShowTail, {});
    buffers.FormFuncs.emplace_back();
}

}  // namespace scribant
