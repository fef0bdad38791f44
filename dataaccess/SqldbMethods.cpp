#include "dataaccess/SqldbMethods.h"

#include <cctype>
#include <string>

#include "core/CodePage.h"
#include "dataaccess/ColumnPass.h"
#include "dataaccess/KeyParts.h"
#include "dataaccess/MethodHeads.h"
#include "dataaccess/PascalTexts.h"
#include "dataaccess/ShowProc.h"
#include "fragments/ComponentWriters.h"
#include "fragments/PascalSnippet.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// The methods, as pascal/SqldbMethods.pas writes them.
const PascalSnippet kOpenHead{kSqldbMethodsPascal, "show-head"};
const PascalSnippet kShowOpen{kSqldbMethodsPascal, "show-open"};
const PascalSnippet kShowColumn{kSqldbMethodsPascal, "show-column"};
const PascalSnippet kShowTail{kSqldbMethodsPascal, "show-tail"};

const PascalSnippet kChangeHead{kSqldbMethodsPascal, "change-head"};
const PascalSnippet kParam{kSqldbMethodsPascal, "param"};
const PascalSnippet kBinaryParam{kSqldbMethodsPascal, "blob-param"};
const PascalSnippet kExecute{kSqldbMethodsPascal, "execute"};
const PascalSnippet kRowsTouched{kSqldbMethodsPascal, "rows-touched"};
const PascalSnippet kReadIdentity{kSqldbMethodsPascal, "read-identity"};
const PascalSnippet kCommit{kSqldbMethodsPascal, "commit"};

constexpr std::string_view kIdentitySelect = "; select scope_identity() as NewID";

const PascalSnippet kBeforeConnect{kSqldbMethodsPascal, "before-connect"};

// Hands `value` to the statement's parameter `param`: through the setter of
// its kind; a value that may be Null through Value, which keeps Null and
// takes its type from the value; bytes as a blob, which SQLdb writes as a 0x
// literal; a floating value as its every digit (FloatText).
void AddParam(FragmentBuffers& buffers, std::string_view indent, std::string_view query, std::string_view param,
              const ValueKind& kind, bool nullable, std::string_view value)
{
    const std::string literal = PascalLiteral(param);
    if (&kind == &kBinaryValue)
        AddSnippet(buffers.FormFuncs, kBinaryParam, {{"indent", indent}, {"query", query}, {"param", literal}, {"value", value}});
    else if (&kind == &kFloatValue)
        AddSnippet(buffers.FormFuncs, kParam, {{"indent", indent}, {"query", query}, {"param", literal}, {"setter", "Value"}, {"value", std::string(kFloatTextMethod) + "(" + std::string(value) + ")"}});
    else
        AddSnippet(buffers.FormFuncs, kParam, {{"indent", indent}, {"query", query}, {"param", literal}, {"setter", nullable ? std::string_view("Value") : kind.paramSetter}, {"value", value}});
}

// The key's values are texts, which the server converts to the column's
// type; bytes it does not convert, so those go as a blob.
void AddKeyParams(FragmentBuffers& buffers, std::string_view indent, const MethodTarget& target)
{
    for (const KeyCode& key : target.table.key)
        AddParam(buffers, indent, target.queryName, key.param, key.kind == &kBinaryValue ? kBinaryValue : kTextValue,
                 false, key.param);
}

// "ID, Name" and ":ID, :Name" for the insert, "ID = :ID, Name = :Name" for
// the update: the columns they write.
struct StatementLists {
    std::string names, params, assignments;
};

StatementLists ListsOf(const TableCode& table)
{
    StatementLists lists;
    for (const ColumnCode& column : table.columns) {
        if (!column.Written()) continue;
        const std::string separator = lists.names.empty() ? "" : ", ";
        lists.names += separator + column.sqlName;
        lists.params += separator + ":" + column.param;
        lists.assignments += separator + column.sqlName + " = :" + column.param;
    }
    return lists;
}

// The statement's text, then the written columns' values (and the key's
// when `withKey`), run inside a try that commits or rolls back; an insert
// with an identity column reads back its new value.
void AddChangeBody(FragmentBuffers& buffers, const MethodTarget& target, std::string_view method,
                   std::string_view statement, bool withColumns, bool withKey, const ColumnCode* identity = nullptr)
{
    const std::string transaction = TransactionName(target.connectionName);
    const std::string constant = AddStatementConst(buffers, method, statement);
    const std::string_view query = target.queryName;
    AddSnippet(buffers.FormFuncs, kChangeHead, {{"query", query}, {"statement", constant}});
    if (withColumns)
        for (const ColumnCode& column : target.table.columns)
            if (column.Written())
                AddParam(buffers, "    ", query, column.param, *column.kind, column.nullable, column.param);
    if (withKey) AddKeyParams(buffers, "    ", target);
    if (identity)
        AddSnippet(buffers.FormFuncs, kReadIdentity, {{"query", query}, {"param", identity->param}, {"getter", identity->kind->paramSetter}});
    else
        AddSnippet(buffers.FormFuncs, kExecute, {{"query", query}});
    if (withKey) AddSnippet(buffers.FormFuncs, kRowsTouched, {{"query", query}});
    AddSnippet(buffers.FormFuncs, kCommit, {{"transaction", transaction}});
    buffers.FormFuncs.emplace_back();
}

std::string KeyWhere(const TableCode& table) { return " where " + KeyCondition(table, " = :", ""); }

// The insert's parameters, then the out parameter for the identity value.
std::string InsertParams(const TableCode& table)
{
    std::string params = PassColumns(table.columns).params;
    if (const ColumnCode* identity = table.Identity()) {
        if (!params.empty()) params += "; ";
        params += "out " + identity->param + ": " + std::string(identity->kind->pascalType);
    }
    return params;
}

}  // namespace

void GenSqldbShowProc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formClass, "procedure", table.showMethod + "(" + KeyParams(table) + ");",
                   RenamedComment(table.showMethod, "Show", table.name));
    const std::string constant = AddStatementConst(
        buffers, table.showMethod, "select top 1 " + SelectList(table) + " from " + table.sqlName + KeyWhere(table));
    AddSnippet(buffers.FormFuncs, kOpenHead, {{"query", target.queryName}, {"statement", constant}});
    AddKeyParams(buffers, "  ", target);
    AddSnippet(buffers.FormFuncs, kShowOpen, {{"query", target.queryName}});
    const std::string field = std::string(target.queryName) + ".FieldByName(";
    for (const ColumnCode& column : table.columns)
        AddSnippet(buffers.FormFuncs, kShowColumn, {{"edit", column.edit}, {"value", ShownValue(column, field + PascalLiteral(column.name) + ")")}, {"type", column.type}});
    AddSnippet(buffers.FormFuncs, kShowTail, {{"transaction", TransactionName(target.connectionName)}});
    buffers.FormFuncs.emplace_back();
}

void GenSqldbInsertFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    const StatementLists lists = ListsOf(table);
    AddMethodHeads(buffers, target.formClass, "function", table.insertMethod + "(" + InsertParams(table) + "): Boolean;",
                   RenamedComment(table.insertMethod, "Insert", table.name));
    std::string statement = lists.names.empty()
                                ? "insert into " + table.sqlName + " default values"
                                : "insert into " + table.sqlName + "(" + lists.names + ") values(" + lists.params + ")";
    if (table.Identity()) statement += kIdentitySelect;
    AddChangeBody(buffers, target, table.insertMethod, statement, true, false, table.Identity());
}

void GenSqldbUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formClass, "function",
                   table.updateMethod + "(" + KeyParams(table) + "; " + PassColumns(table.columns).params +
                       "): Boolean;",
                   RenamedComment(table.updateMethod, "Update", table.name));
    AddChangeBody(buffers, target, table.updateMethod,
                  "update " + table.sqlName + " set " + ListsOf(table).assignments + KeyWhere(table), true, true);
}

void GenSqldbDelFunc(FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableCode& table = target.table;
    AddMethodHeads(buffers, target.formClass, "function", table.delMethod + "(" + KeyParams(table) + "): Boolean;",
                   RenamedComment(table.delMethod, "Del", table.name));
    AddChangeBody(buffers, target, table.delMethod, "delete from " + table.sqlName + KeyWhere(table), false, true);
}

std::string PasswordVariable(std::string_view programName)
{
    std::string name(programName);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + "_DB_PASSWORD";
}

void GenBeforeConnectHandler(FragmentBuffers& buffers, std::string_view formClass, std::string_view programName)
{
    const std::string signature = std::string(kBeforeConnectHandler) + "(Sender: TObject);";
    buffers.ControlDecls.push_back("    procedure " + signature);
    buffers.FormFuncs.push_back("procedure " + std::string(formClass) + "." + signature);
    AddSnippet(buffers.FormFuncs, kBeforeConnect, {{"variable", PascalLiteral(PasswordVariable(programName))}, {"prompt", PascalLiteral(Utf8ToCodePage("请输入数据库密码："))}});
    buffers.FormFuncs.emplace_back();
}

}  // namespace scribant
