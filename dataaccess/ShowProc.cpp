#include "dataaccess/ShowProc.h"

#include "dataaccess/MethodHeads.h"
#include "fragments/ComponentWriters.h"
#include "fragments/LineTemplate.h"

namespace scribant {

namespace {

constexpr std::string_view kShowDecl = "procedure %sShow%s(const SID: string);";

// The method body, cut where one assignment line per column goes.
constexpr std::string_view kShowHead =
    "const?"
    "  voSql_Show%s = 'select top 1 * from %s where %s = %s; '; ?"
    "var?"
    "  ExeSql: string; ?"
    "begin?"
    "  ExeSql := Format(voSql_Show%s, [QuotedStr(SID)]);?"
    "  with %s do?"
    "  begin?"
    "    close;?"
    "    sql.clear;?"
    "    sql.add(ExeSql);?"
    "    Open;?"
    "    if RecordCount=1 then?"
    "    begin?";
constexpr std::string_view kShowColumn = "      edt%s.Text :=  FieldByName('%s').AsString; // %s?";
constexpr std::string_view kShowTail =
    "    end;?"
    "  end;?"
    "end;?";

constexpr int kLabelLeft = 80;
constexpr int kEditLeft = 180;
constexpr int kRowHeight = 20;

}  // namespace

void GenShowProc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                 std::string_view keyColumn, std::string_view queryName, const std::vector<Column>& columns,
                 int firstLabelNumber)
{
    ReserveComponents(buffers, 2 * columns.size());
    AddMethodHeads(buffers, formName, kShowDecl, tableName);
    AddLineTemplate(buffers.FormFuncs, kShowHead, {tableName, tableName, keyColumn, "%s", tableName, queryName});
    int row = 0;
    for (const Column& column : columns) {
        ++row;
        AddLineTemplate(buffers.FormFuncs, kShowColumn, {column.name, column.name, column.type});
        AddLabel(buffers, firstLabelNumber + row - 1, kLabelLeft, kRowHeight * row, column.name);
        AddEdit(buffers, kEditLeft, kRowHeight * row, column.name);
    }
    AddLineTemplate(buffers.FormFuncs, kShowTail, {});
    buffers.FormFuncs.emplace_back();
}

}  // namespace scribant
