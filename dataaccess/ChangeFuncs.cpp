#include "dataaccess/ChangeFuncs.h"

#include <string>

#include "dataaccess/ColumnPass.h"
#include "dataaccess/KeyParts.h"
#include "dataaccess/MethodHeads.h"
#include "dataaccess/PascalTexts.h"
#include "fragments/PascalSnippet.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// The insert, update and delete functions, as pascal/AdoMethods.pas writes them.
const PascalSnippet kChangeBody{kAdoMethodsPascal, "change-head"};
const PascalSnippet kChangeRun{kAdoMethodsPascal, "change-run"};
const PascalSnippet kReadIdentity{kAdoMethodsPascal, "read-identity"};
const PascalSnippet kChangeCommit{kAdoMethodsPascal, "change-commit"};

// Update and delete report whether a row had the key: ExecSQL gives the rows
// touched (-1 when the server does not count them, which is taken as done).
constexpr std::string_view kExecute = "ExecSql";
constexpr std::string_view kExecuteCounted = "Result := ExecSql <> 0";

// The statement of an insert that hands back the identity value: the count
// of inserted rows is not reported, so the select's row is the first result
// ADO sees; the session's setting is back before that result is read, so it
// holds whether or not ADO reads on past it.
constexpr std::string_view kIdentityHead = "set nocount on; ";
constexpr std::string_view kIdentityTail = "set nocount off; select scope_identity() as NewID; ";

// The new identity value as the out parameter's type; Delphi 7's TField has
// no Int64 getter.
std::string IdentityValue(const ColumnCode& identity, std::string_view query)
{
    const std::string field = std::string(query) + ".FieldByName('NewID')";
    if (identity.kind == &kIntegerValue) return field + ".AsInteger";
    if (identity.kind == &kInt64Value) return "StrToInt64(" + field + ".AsString)";
    return field + ".AsString";
}

// The statement's constant and Format call, run inside a transaction that
// commits or rolls back; an insert reads back its identity value, update and
// delete count the rows they touched.
void AddChangeBody(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& method,
                   std::string_view statement, std::string_view formatArgs)
{
    const std::string constant = AddStatementConst(buffers, method.name, statement);
    LineBuffer& out = buffers.FormFuncs;
    AddSnippet(out, kChangeBody, {});
    AddSourceLine(out, "  ExeSql := Format(" + constant + ", [" + std::string(formatArgs) + "]);", "    ");
    const std::string_view execute = method.identity ? "Open" : method.reportsRowsTouched ? kExecuteCounted : kExecute;
    AddSnippet(out, kChangeRun,
               {{"connection", target.connectionName}, {"query", target.queryName}, {"execute", execute}});
    if (method.identity)
        AddSnippet(out, kReadIdentity,
                   {{"param", method.identity->param},
                    {"value", IdentityValue(*method.identity, target.queryName)},
                    {"query", target.queryName}});
    AddSnippet(out, kChangeCommit, {{"connection", target.connectionName}});
    out.emplace_back();
}

// "insert into Staff(ID, Name) values( %d,  %s); ", or "default values" when
// the server fills every column.
std::string InsertStatement(const TableCode& table, const ColumnLists& lists)
{
    if (lists.names.empty()) return "insert into " + table.sqlName + " default values; ";
    return "insert into " + table.sqlName + "(" + lists.names + ") values(" + lists.values + "); ";
}

}  // namespace

void GenInsertFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& insert)
{
    const TableCode& table = target.table;
    const ColumnLists lists = PassColumns(insert.written);
    AddMethodHeads(buffers, target.formClass, "function",
                   table.insertMethod + "(" + MethodParams(table, insert, lists.params) + "): Boolean;",
                   RenamedComment(table.insertMethod, "Insert", table.name));
    std::string statement = InsertStatement(table, lists);
    if (insert.identity) statement = std::string(kIdentityHead) + statement + std::string(kIdentityTail);
    AddChangeBody(buffers, target, insert, statement, lists.formatArgs);
}

void GenUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& update)
{
    const TableCode& table = target.table;
    const ColumnLists lists = PassColumns(update.written, KeyFormatArgs(update));
    AddMethodHeads(buffers, target.formClass, "function",
                   table.updateMethod + "(" + MethodParams(table, update, lists.params) + "): Boolean;",
                   RenamedComment(table.updateMethod, "Update", table.name));
    AddChangeBody(buffers, target, update,
                  "update " + table.sqlName + " set " + lists.assignments + " where " +
                      KeyCondition(table, " =  ", "%s") + " ; ",
                  lists.formatArgs);
}

void GenDelFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& del)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formClass, "function", table.delMethod + "(" + MethodParams(table, del) + "): Boolean;",
                   RenamedComment(table.delMethod, "Del", table.name));
    AddChangeBody(buffers, target, del,
                  "delete  from " + table.sqlName + " where " + KeyCondition(table, " = ", "%s") + "; ",
                  KeyFormatArgs(del));
}

}  // namespace scribant
