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
         {"ExeSql", "Result", "Self", "True", "False", "Format", "QuotedStr", "StrToInt64", "ftBlob", "Boolean",
          "Integer", "Int64", "Double", "Variant"})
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

// The columns the key is made of, in key order; none when a key column is
// not a column of the table.
std::vector<const Column*> KeyColumns(const TableColumns& table)
{
    std::vector<const Column*> key;
    for (const std::string& name : table.keyColumns) {
        auto column = std::find_if(table.columns.begin(), table.columns.end(),
                                   [&](const Column& c) { return c.name == name; });
        if (column == table.columns.end()) return {};
        key.push_back(&*column);
    }
    return key;
}

// The key's columns with their parameters, named before the columns'
// parameters so that they keep their names: SID alone, or SOrderID,
// SProductID. A table without a usable key is shown by its first column.
void NameKey(TableCode& code, const TableColumns& table, PascalScope& params, OutputProfile profile)
{
    std::vector<const Column*> columns = KeyColumns(table);
    code.keyed = !columns.empty();
    if (table.columns.empty()) return;
    if (!code.keyed) columns = {&table.columns.front()};
    for (const Column* column : columns) {
        const std::string param = params.Claim(columns.size() == 1 ? "SID" : PascalIdentifier("S", column->name));
        code.key.push_back({StatementSqlName(column->name, profile), param, &ColumnTypeKind(column->type),
                            static_cast<size_t>(column - table.columns.data()), IsNationalText(column->type)});
    }
}

}  // namespace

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
    NameKey(code, table, params, profile);
    code.columns.reserve(table.columns.size());
    for (const Column& column : table.columns) {
        if (column.identity && code.identity < 0) code.identity = static_cast<int>(code.columns.size());
        code.columns.push_back({column.name, column.type, &ColumnTypeKind(column.type), column.nullable,
                                IsNationalText(column.type), NotWrittenReason(column), StatementSqlName(column.name, profile),
                                params.Claim(PascalIdentifier("", column.name)),
                                formScope.Claim(PascalIdentifier("edt", column.name))});
    }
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
