#include "dataaccess/ChangeFuncs.h"

#include <string>

#include "dataaccess/ColumnPass.h"
#include "dataaccess/MethodHeads.h"
#include "fragments/LineTemplate.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// The body all three share after their statement constant; the Format call
// is filled in per function.
const PreparedTemplate kChangeBody{
    "var?"
    "  ExeSql: string; ?"
    "begin?"
    "  Result := true; ?"};
const PreparedTemplate kChangeRun{
    "  try?"
    "    %s.BeginTrans; ?"
    "    with %s do?"
    "    begin?"
    "      close;?"
    "      sql.clear;?"
    "      sql.add(ExeSql);?"
    "      ExecSql;?"
    "    end;?"
    "    %s.CommitTrans; ?"
    "  except ?"
    "    %s.RollbackTrans; ?"
    "    Result := false; ?"
    "  end; ?"
    "end;?"};

void AddChangeBody(FragmentBuffers& buffers, const MethodTarget& target, std::string_view method,
                   std::string_view statement, std::string_view formatArgs)
{
    const std::string constant = AddStatementConst(buffers, method, statement);
    LineBuffer& out = buffers.FormFuncs;
    AddLineTemplate(out, kChangeBody, {});
    AddSourceLine(out, "  ExeSql := Format(" + constant + ", [" + std::string(formatArgs) + "]);", "    ");
    AddLineTemplate(out, kChangeRun,
                    {target.connectionName, target.queryName, target.connectionName, target.connectionName});
    out.emplace_back();
}

// Writes a Double so that it reads back as the same value: 15 significant
// digits when they suffice, else 17.
const PreparedTemplate kSqlFloatBody{
    "var?"
    "  Back: Double;?"
    "begin?"
    "  Result := FloatToStrF(Value, ffGeneral, 15, 0);?"
    "  Back := StrToFloat(Result);?"
    "  if Back <> Value then?"
    "    Result := FloatToStrF(Value, ffGeneral, 17, 0);?"
    "  Result := StringReplace(Result, DecimalSeparator, '.', []);?"
    "end;?"};

}  // namespace

void GenInsertFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    const ColumnLists lists = PassColumns(table.columns);
    AddMethodHeads(buffers, target.formName, "function", table.insertMethod + "(" + lists.params + "): Boolean;",
                   RenamedComment(table.insertMethod, "Insert", table.name));
    AddChangeBody(buffers, target, table.insertMethod,
                  "insert into " + table.sqlName + "(" + lists.names + ") values(" + lists.values + "); ",
                  lists.formatArgs);
}

void GenUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    const ColumnLists lists = PassColumns(table.columns, "QuotedStr(SID)");
    AddMethodHeads(buffers, target.formName, "function",
                   table.updateMethod + "(const SID: string; " + lists.params + "): Boolean;",
                   RenamedComment(table.updateMethod, "Update", table.name));
    AddChangeBody(buffers, target, table.updateMethod,
                  "update " + table.sqlName + " set " + lists.assignments + " where " + table.keySqlName +
                      " =  %s ; ",
                  lists.formatArgs);
}

void GenDelFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formName, "function", table.delMethod + "(const SID: string): Boolean;",
                   RenamedComment(table.delMethod, "Del", table.name));
    AddChangeBody(buffers, target, table.delMethod,
                  "delete  from " + table.sqlName + " where " + table.keySqlName + " = %s; ", "QuotedStr(SID)");
}

void GenSqlFloatFunc(FragmentBuffers& buffers, std::string_view formName)
{
    AddMethodHeads(buffers, formName, "function", std::string(kSqlFloatMethod) + "(const Value: Double): string;");
    AddLineTemplate(buffers.FormFuncs, kSqlFloatBody, {});
    buffers.FormFuncs.emplace_back();
}

}  // namespace scribant
