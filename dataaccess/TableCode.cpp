#include "dataaccess/TableCode.h"

#include <algorithm>

#include "dataaccess/FormScope.h"
#include "dataaccess/MethodHeads.h"
#include "fragments/ComponentWriters.h"
#include "fragments/PascalNames.h"
#include "fragments/SqlNames.h"

namespace scribant {

namespace {

// A SQL name inside a Format text, where "%" starts a directive; SQLdb's
// statements quote theirs and use no Format.
std::string StatementSqlName(std::string_view name, OutputProfile profile)
{
    if (name.empty()) return {};
    if (profile == OutputProfile::Lazarus) return QuotedSqlName(name);
    std::string sql = SqlName(name);
    for (size_t at = sql.find('%'); at != std::string::npos; at = sql.find('%', at + 2)) sql.insert(at, 1, '%');
    return sql;
}

std::string TableSqlName(std::string_view schema, std::string_view name, OutputProfile profile)
{
    if (schema.empty()) return StatementSqlName(name, profile);
    return StatementSqlName(schema, profile) + "." + StatementSqlName(name, profile);
}

// What a method body names besides its parameters, which a parameter must
// not hide: its locals and result, the routines and types it uses, and the
// components it works through.
PascalScope ParameterScope(const TableCode& code, std::string_view queryName, std::string_view connectionName)
{
    PascalScope scope;
    for (const std::string_view name :
         {"SID", "ExeSql", "Result", "Self", "True", "False", "Format", "QuotedStr", "Boolean", "Integer", "Int64",
          "Double", "Variant", "VarIsNull", "BytesOf"})
        scope.Reserve(name);
    for (const std::string_view helper : kValueHelpers) scope.Reserve(helper);
    scope.Reserve(queryName);
    scope.Reserve(connectionName);
    scope.Reserve(TransactionName(connectionName));
    for (const std::string* method : {&code.showMethod, &code.insertMethod, &code.updateMethod, &code.delMethod})
        scope.Reserve(StatementConstName(*method));
    return scope;
}

// Why insert and update must leave a column out, or empty when they write it.
std::string_view NotWrittenReason(const Column& column)
{
    if (column.identity) return "the server numbers it";
    if (column.computed) return "the server computes it";
    return UnwritableTypeReason(column.type);
}

const ColumnCode* FindColumn(const std::vector<ColumnCode>& columns, std::string_view name)
{
    for (const ColumnCode& column : columns)
        if (column.name == name) return &column;
    return nullptr;
}

// The key's columns with their parameters: SID alone, or SOrderID, SProductID.
// A table without a usable key is shown by its first column.
void NameKey(TableCode& code, const TableColumns& table, PascalScope& params, OutputProfile profile)
{
    std::vector<const ColumnCode*> columns;
    for (const std::string& name : table.keyColumns)
        if (const ColumnCode* column = FindColumn(code.columns, name)) columns.push_back(column);
    code.keyed = !columns.empty() && columns.size() == table.keyColumns.size();
    if (code.columns.empty()) return;
    if (!code.keyed) columns = {&code.columns.front()};
    for (const ColumnCode* column : columns) {
        const std::string param = columns.size() == 1 ? "SID" : params.Claim(PascalIdentifier("S", column->name));
        code.key.push_back({StatementSqlName(column->name, profile), param, column->kind});
    }
}

}  // namespace

std::string ColumnCode::FormatArg() const
{
    if (nullable) return std::string(kind->nullHelper) + "(" + param + ")";
    return std::string(kind->argPrefix) + param + std::string(kind->argSuffix);
}

std::string KeyCode::FormatArg() const
{
    return (kind == &kBinaryValue ? std::string(kSqlBinaryMethod) : std::string("QuotedStr")) + "(" + param + ")";
}

bool TableCode::HasWrittenColumns() const
{
    return std::any_of(columns.begin(), columns.end(), [](const ColumnCode& column) { return column.Written(); });
}

TableCode NameTable(std::string_view tableName, const TableColumns& table, FormScope& formScope,
                    std::string_view queryName, std::string_view connectionName, OutputProfile profile)
{
    TableCode code;
    const std::string_view ownName = table.name.empty() ? tableName : std::string_view(table.name);
    code.name = table.codeName.empty() ? ownName : std::string_view(table.codeName);
    code.sqlName = TableSqlName(table.schema, ownName, profile);
    code.showMethod = formScope.Claim(PascalIdentifier("Show", code.name));
    code.insertMethod = formScope.Claim(PascalIdentifier("Insert", code.name));
    code.updateMethod = formScope.Claim(PascalIdentifier("Update", code.name));
    code.delMethod = formScope.Claim(PascalIdentifier("Del", code.name));
    PascalScope params = ParameterScope(code, queryName, connectionName);
    code.columns.reserve(table.columns.size());
    for (const Column& column : table.columns) {
        if (column.identity && code.identity < 0) code.identity = static_cast<int>(code.columns.size());
        code.columns.push_back({column.name, column.type, &ColumnTypeKind(column.type), column.nullable,
                                NotWrittenReason(column), StatementSqlName(column.name, profile),
                                params.Claim(PascalIdentifier("", column.name)),
                                formScope.Claim(PascalIdentifier("edt", column.name))});
    }
    NameKey(code, table, params, profile);
    return code;
}

std::string RenamedComment(std::string_view identifier, std::string_view prefix, std::string_view name)
{
    const bool spelledAsIs = identifier.size() == prefix.size() + name.size() &&
                             identifier.substr(0, prefix.size()) == prefix &&
                             identifier.substr(prefix.size()) == name;
    return spelledAsIs ? std::string() : PascalComment(name);
}

}  // namespace scribant
