/*
 * Writes the Lazarus profile's show, insert, update and delete methods, and the handler that runs
 * before connecting, by appending filled snippets to the form's functions. Each generator adds the
 * method's heads and builds a statement with named parameters; the three changes then share
 * AddChangeBody for the values, the run, the outcome and the commit. The names after the colons in
 * a statement must match the ones AddParam assigns. The order of the calls here is the order of
 * the generated lines.
 */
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

// Goes into the same batch as the insert. scope_identity() sees only identity values made in its
// own scope, so a trigger that inserts into another table does not change the answer.
constexpr std::string_view kIdentitySelect = "; select scope_identity() as NewID";

const PascalSnippet kBeforeConnect{kSqldbMethodsPascal, "before-connect"};

// Hands `value` to its parameter: through the setter of its kind; a value
// that may be Null through Value, which keeps Null and takes its type from
// the value; bytes as a blob, which SQLdb writes as a 0x literal; a floating
// value as its every digit (FloatText).
void AddParam(FragmentBuffers& buffers, std::string_view indent, std::string_view query, const StatementValue& value)
{
    // The parameter's name serves twice: quoted, to find the statement's parameter, and bare, as
    // the Pascal variable that holds the value.
    const std::string literal = PascalLiteral(value.param);
    if (value.Binary()) {
        AddSnippet(buffers.FormFuncs, kBinaryParam,
                   {{"indent", indent}, {"query", query}, {"param", literal}, {"value", value.param}});
        return;
    }
    // A floating value goes through Value even when it cannot be Null, because what is assigned is
    // FloatText's result and not the number itself.
    const bool asVariant = value.nullable || value.kind == &kFloatValue;
    const std::string written =
        value.kind == &kFloatValue ? std::string(kFloatTextMethod) + "(" + std::string(value.param) + ")"
                                   : std::string(value.param);
    AddSnippet(buffers.FormFuncs, kParam,
               {{"indent", indent},
                {"query", query},
                {"param", literal},
                {"setter", asVariant ? std::string_view("Value") : value.kind->paramSetter},
                {"value", written}});
}

void AddParams(FragmentBuffers& buffers, std::string_view indent, std::string_view query,
               const std::vector<StatementValue>& values)
{
    for (const StatementValue& value : values) AddParam(buffers, indent, query, value);
}

// "ID, Name" and ":ID, :Name" for the insert, "ID = :ID, Name = :Name" for
// the update: the columns they write.
struct StatementLists {
    std::string names, params, assignments;
};

StatementLists ListsOf(const MethodModel& method)
{
    StatementLists lists;
    for (const StatementValue& value : method.written) {
        // An empty names list marks the first column for all three lists, so this has to be read
        // before names grows. One pass fills them together, which keeps the nth name and the nth
        // parameter on the same column.
        const std::string separator = lists.names.empty() ? "" : ", ";
        lists.names += separator + std::string(value.sqlName);
        lists.params += separator + ":" + std::string(value.param);
        lists.assignments += separator + std::string(value.sqlName) + " = :" + std::string(value.param);
    }
    return lists;
}

// The statement's text, then the written columns' values and the key's,
// run inside a try that commits or rolls back; an insert reads back its
// identity value, update and delete count the rows they touched.
void AddChangeBody(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& method,
                   std::string_view statement)
{
    const std::string transaction = TransactionName(target.connectionName);
    const std::string constant = AddStatementConst(buffers, method.name, statement);
    const std::string_view query = target.queryName;
    AddSnippet(buffers.FormFuncs, kChangeHead, {{"query", query}, {"statement", constant}});
    // An insert has no key and a delete writes no column, so one of these calls adds nothing for
    // them and the same two lines serve all three changes.
    AddParams(buffers, "    ", query, method.written);
    AddParams(buffers, "    ", query, method.key);
    // With an identity the statement ends in a select, so its result has to be read and not merely
    // executed. The getter is filled from paramSetter, so that accessor's name must work for
    // reading a value as well as for setting one.
    if (method.identity)
        AddSnippet(buffers.FormFuncs, kReadIdentity,
                   {{"query", query}, {"param", method.identity->param}, {"getter", method.identity->kind->paramSetter}});
    else
        AddSnippet(buffers.FormFuncs, kExecute, {{"query", query}});
    // The count belongs to the statement just run, so it is taken before the commit ends the
    // transaction.
    if (method.reportsRowsTouched) AddSnippet(buffers.FormFuncs, kRowsTouched, {{"query", query}});
    AddSnippet(buffers.FormFuncs, kCommit, {{"transaction", transaction}});
    buffers.FormFuncs.emplace_back();
}

// The leading space lets the clause follow a table name or an assignment list directly: a key ID
// gives " where ID = :ID".
std::string KeyWhere(const TableCode& table) { return " where " + KeyCondition(table, " = :", ""); }

void AddHeads(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& method, std::string_view kind,
              std::string_view prefix)
{
    // Closes the parenthesis opened before MethodParams. Only show has no result, so the caller
    // must pass "procedure" as kind for show and "function" for the others.
    const std::string result = method.kind == MethodKind::Show ? ");" : "): Boolean;";
    AddMethodHeads(buffers, target.formClass, kind,
                   std::string(method.name) + "(" + MethodParams(target.table, method) + result,
                   RenamedComment(method.name, prefix, target.table.name));
}

}  // namespace

void GenSqldbShowProc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& show)
{
    const TableCode& table = target.table;
    AddHeads(buffers, target, show, "procedure", "Show");
    const std::string constant = AddStatementConst(
        buffers, table.showMethod, "select top 1 " + SelectList(table) + " from " + table.sqlName + KeyWhere(table));
    AddSnippet(buffers.FormFuncs, kOpenHead, {{"query", target.queryName}, {"statement", constant}});
    // The key's values are assigned before the snippet that opens the query, because the select
    // runs with the values its parameters hold at that moment.
    AddParams(buffers, "  ", target.queryName, show.key);
    AddSnippet(buffers.FormFuncs, kShowOpen, {{"query", target.queryName}});
    // The field is named through its query, so for a query Query1 and a text column Name the value
    // becomes Query1.FieldByName('Name').AsString.
    const std::string field = std::string(target.queryName) + ".FieldByName(";
    for (const ColumnCode& column : table.columns)
        AddSnippet(buffers.FormFuncs, kShowColumn,
                   {{"edit", column.edit},
                    {"value", ShownValue(column, field + PascalLiteral(column.name) + ")")},
                    {"type", column.type}});
    AddSnippet(buffers.FormFuncs, kShowTail, {{"transaction", TransactionName(target.connectionName)}});
    buffers.FormFuncs.emplace_back();
}

void GenSqldbInsertFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& insert)
{
    const TableCode& table = target.table;
    const StatementLists lists = ListsOf(insert);
    AddHeads(buffers, target, insert, "function", "Insert");
    // Empty column and value lists are not valid SQL, so a table with nothing to write takes the
    // "default values" form.
    std::string statement = lists.names.empty()
                                ? "insert into " + table.sqlName + " default values"
                                : "insert into " + table.sqlName + "(" + lists.names + ") values(" + lists.params + ")";
    // AddChangeBody tests the same identity pointer, so the select is appended exactly when the
    // body reads its result, as in "insert into T default values; select scope_identity() as
    // NewID".
    if (insert.identity) statement += kIdentitySelect;
    AddChangeBody(buffers, target, insert, statement);
}

void GenSqldbUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& update)
{
    const TableCode& table = target.table;
    AddHeads(buffers, target, update, "function", "Update");
    // The set list must not be empty; the model holds no update for a table without a column to
    // write.
    AddChangeBody(buffers, target, update,
                  "update " + table.sqlName + " set " + ListsOf(update).assignments + KeyWhere(table));
}

void GenSqldbDelFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& del)
{
    const TableCode& table = target.table;
    AddHeads(buffers, target, del, "function", "Del");
    AddChangeBody(buffers, target, del, "delete from " + table.sqlName + KeyWhere(table));
}

std::string PasswordVariable(std::string_view programName)
{
    std::string name(programName);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char outside ASCII can have.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + "_DB_PASSWORD";
}

void GenBeforeConnectHandler(FragmentBuffers& buffers, std::string_view formClass, std::string_view programName)
{
    const std::string signature = std::string(kBeforeConnectHandler) + "(Sender: TObject);";
    // The handler's name is a constant, so a second call for the same form would declare the
    // method twice.
    buffers.ControlDecls.push_back("    procedure " + signature);
    buffers.FormFuncs.push_back("procedure " + std::string(formClass) + "." + signature);
    // The prompt is UTF-8 in this source and is converted before it is quoted.
    AddSnippet(buffers.FormFuncs, kBeforeConnect,
               {{"variable", PascalLiteral(PasswordVariable(programName))},
                {"prompt", PascalLiteral(Utf8ToCodePage("请输入数据库密码："))}});
    buffers.FormFuncs.emplace_back();
}

}  // namespace scribant
