#include "dataaccess/ChangeFuncs.h"

#include <string>

#include "dataaccess/ColumnPass.h"
#include "dataaccess/MethodHeads.h"
#include "fragments/LineTemplate.h"

namespace scribant {

namespace {

constexpr std::string_view kInsertDecl = "function %sInsert%s(%s): Boolean;";
constexpr std::string_view kInsertStatement = "  voSql_Insert%s = 'insert into %s(%s) values(%s); '; ";
constexpr std::string_view kInsertFormat = "  ExeSql := Format(voSql_Insert%s, [%s]);";

constexpr std::string_view kUpdateDecl = "function %sUpdate%s(const SID: string; %s): Boolean;";
constexpr std::string_view kUpdateStatement = "  voSql_Update%s = 'update %s set %s where %s = %s ; '; ";
constexpr std::string_view kUpdateFormat = "  ExeSql := Format(voSql_Update%s, [%s]);";

constexpr std::string_view kDelDecl = "function %sDel%s(const SID: string): Boolean;";
constexpr std::string_view kDelStatement = "  voSql_Del%s = 'delete  from %s where %s = %s; '; ";
constexpr std::string_view kDelFormat = "  ExeSql := Format(voSql_Del%s, [QuotedStr(SID)]);";

// The body all three share; the statement constant and the Format call are
// filled in per function.
constexpr std::string_view kChangeBody =
    "const?"
    "%s?"
    "var?"
    "  ExeSql: string; ?"
    "begin?"
    "  Result := true; ?"
    "%s?"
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
    "end;?";

void AddChangeBody(FragmentBuffers& buffers, std::string_view statement, std::string_view formatCall,
                   std::string_view queryName, std::string_view connectionName)
{
    AddLineTemplate(buffers.FormFuncs, kChangeBody,
                    {statement, formatCall, connectionName, queryName, connectionName, connectionName});
    buffers.FormFuncs.emplace_back();
}

}  // namespace

void GenInsertFunc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                   std::string_view queryName, std::string_view connectionName, const std::vector<Column>& columns)
{
    const ColumnLists lists = PassColumns(columns);
    AddMethodHeads(buffers, formName, kInsertDecl, tableName, lists.params);
    AddChangeBody(buffers, FormatTemplate(kInsertStatement, {tableName, tableName, lists.names, lists.values}),
                  FormatTemplate(kInsertFormat, {tableName, lists.formatArgs}), queryName, connectionName);
}

void GenUpdateFunc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                   std::string_view keyColumn, std::string_view queryName, std::string_view connectionName,
                   const std::vector<Column>& columns)
{
    const ColumnLists lists = PassColumns(columns, "QuotedStr(SID)");
    AddMethodHeads(buffers, formName, kUpdateDecl, tableName, lists.params);
    AddChangeBody(buffers,
                  FormatTemplate(kUpdateStatement, {tableName, tableName, lists.assignments, keyColumn, " %s"}),
                  FormatTemplate(kUpdateFormat, {tableName, lists.formatArgs}), queryName, connectionName);
}

void GenDelFunc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                std::string_view keyColumn, std::string_view queryName, std::string_view connectionName)
{
    AddMethodHeads(buffers, formName, kDelDecl, tableName);
    AddChangeBody(buffers, FormatTemplate(kDelStatement, {tableName, tableName, keyColumn, "%s"}),
                  FormatTemplate(kDelFormat, {tableName}), queryName, connectionName);
}

}  // namespace scribant
