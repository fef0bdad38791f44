#include "dataaccess/SqldbMethods.h"

#include <string>

#include "dataaccess/ColumnPass.h"
#include "dataaccess/MethodHeads.h"
#include "dataaccess/ShowProc.h"
#include "fragments/ComponentWriters.h"
#include "fragments/LineTemplate.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

const PreparedTemplate kOpenHead{
    "begin?"
    "  %s.Close;?"
    "  %s.SQL.Text := %s;?"};
const PreparedTemplate kShowOpen{
    "  %s.Open;?"
    "  if %s.RecordCount = 1 then?"
    "  begin?"};
const PreparedTemplate kShowColumn{"    %s.Text := %s.FieldByName(%s).AsString; // %s?"};
const PreparedTemplate kShowTail{
    "  end;?"
    "  %s.Commit;?"
    "end;?"};

const PreparedTemplate kChangeHead{
    "begin?"
    "  Result := True;?"
    "  try?"
    "    %s.Close;?"
    "    %s.SQL.Text := %s;?"};
const PreparedTemplate kParam{"%s%s.ParamByName(%s).%s := %s;?"};
const PreparedTemplate kChangeTail{
    "    %s.ExecSQL;?"
    "    %s.Commit;?"
    "  except?"
    "    %s.Rollback;?"
    "    Result := False;?"
    "  end;?"
    "end;?"};

constexpr std::string_view kKeyParam = "SID";

const PreparedTemplate kBeforeConnect{
    "begin?"
    "  (Sender as TMSSQLConnection).Password := GetEnvironmentVariable(%s);?"
    "  {$IFDEF LINUX}?"
    "  DBLibLibraryName := 'libsybdb.so.5';?"
    "  {$ENDIF}?"
    "end;?"};

void AddParam(FragmentBuffers& buffers, std::string_view indent, std::string_view query, std::string_view param,
              std::string_view setter, std::string_view value)
{
    AddLineTemplate(buffers.FormFuncs, kParam, {indent, query, PascalLiteral(param), setter, value});
}

// "ID, Name" and ":ID, :Name" for the insert, "ID = :ID, Name = :Name" for the update.
struct StatementLists {
    std::string names, params, assignments;
};

StatementLists ListsOf(const TableCode& table)
{
    StatementLists lists;
    for (const ColumnCode& column : table.columns) {
        const std::string separator = lists.names.empty() ? "" : ", ";
        lists.names += separator + column.sqlName;
        lists.params += separator + ":" + column.param;
        lists.assignments += separator + column.sqlName + " = :" + column.param;
    }
    return lists;
}

// Runs `statement` with the columns' values (and the key when `withKey`)
// inside a try that commits or rolls back.
void AddChangeBody(FragmentBuffers& buffers, const MethodTarget& target, std::string_view method,
                   std::string_view statement, bool withColumns, bool withKey)
{
    const std::string transaction = TransactionName(target.connectionName);
    const std::string constant = AddStatementConst(buffers, method, statement);
    AddLineTemplate(buffers.FormFuncs, kChangeHead, {target.queryName, target.queryName, constant});
    if (withColumns)
        for (const ColumnCode& column : target.table.columns)
            AddParam(buffers, "    ", target.queryName, column.param, column.kind->paramSetter, column.param);
    if (withKey) AddParam(buffers, "    ", target.queryName, kKeyParam, "AsString", kKeyParam);
    AddLineTemplate(buffers.FormFuncs, kChangeTail, {target.queryName, transaction, transaction});
    buffers.FormFuncs.emplace_back();
}

std::string KeyCondition(const TableCode& table) { return " where " + table.keySqlName + " = :" + std::string(kKeyParam); }

}  // namespace

void GenSqldbShowProc(FragmentBuffers& buffers, const MethodTarget& target, int firstLabelNumber)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formName, "procedure", table.showMethod + "(const SID: string);",
                   RenamedComment(table.showMethod, "Show", table.name));
    const std::string constant =
        AddStatementConst(buffers, table.showMethod, "select top 1 * from " + table.sqlName + KeyCondition(table));
    AddLineTemplate(buffers.FormFuncs, kOpenHead, {target.queryName, target.queryName, constant});
    AddParam(buffers, "  ", target.queryName, kKeyParam, "AsString", kKeyParam);
    AddLineTemplate(buffers.FormFuncs, kShowOpen, {target.queryName, target.queryName});
    for (const ColumnCode& column : table.columns)
        AddLineTemplate(buffers.FormFuncs, kShowColumn,
                        {column.edit, target.queryName, PascalLiteral(column.name), column.type});
    AddLineTemplate(buffers.FormFuncs, kShowTail, {TransactionName(target.connectionName)});
    buffers.FormFuncs.emplace_back();
    PlaceColumnComponents(buffers, table, firstLabelNumber, OutputProfile::Lazarus);
}

void GenSqldbInsertFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    const StatementLists lists = ListsOf(table);
    AddMethodHeads(buffers, target.formName, "function",
                   table.insertMethod + "(" + PassColumns(table.columns).params + "): Boolean;",
                   RenamedComment(table.insertMethod, "Insert", table.name));
    AddChangeBody(buffers, target, table.insertMethod,
                  "insert into " + table.sqlName + "(" + lists.names + ") values(" + lists.params + ")", true, false);
}

void GenSqldbUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formName, "function",
                   table.updateMethod + "(const SID: string; " + PassColumns(table.columns).params + "): Boolean;",
                   RenamedComment(table.updateMethod, "Update", table.name));
    AddChangeBody(buffers, target, table.updateMethod,
                  "update " + table.sqlName + " set " + ListsOf(table).assignments + KeyCondition(table), true, true);
}

void GenSqldbDelFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formName, "function", table.delMethod + "(const SID: string): Boolean;",
                   RenamedComment(table.delMethod, "Del", table.name));
    AddChangeBody(buffers, target, table.delMethod, "delete from " + table.sqlName + KeyCondition(table), false,
                  true);
}

void GenBeforeConnectHandler(FragmentBuffers& buffers, std::string_view formName)
{
    const std::string signature = std::string(kBeforeConnectHandler) + "(Sender: TObject);";
    buffers.ControlDecls.push_back("    procedure " + signature);
    buffers.FormFuncs.push_back("procedure T" + std::string(formName) + "." + signature);
    AddLineTemplate(buffers.FormFuncs, kBeforeConnect, {PascalLiteral(kPasswordVariable)});
    buffers.FormFuncs.emplace_back();
}

}  // namespace scribant
