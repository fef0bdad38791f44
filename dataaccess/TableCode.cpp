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

// What a method body names besides its parameters, which a parameter must
// not hide: its locals and result, the routines and types it uses, and the
// components it works through.
PascalScope ParameterScope(const TableCode& code, std::string_view queryName, std::string_view connectionName)
{
    PascalScope scope;
    for (const std::string_view name :
         {"SID", "ExeSql", "Result", "Self", "True", "False", "Format", "QuotedStr", "Boolean", "Integer", "Int64",
          "Double"})
        scope.Reserve(name);
    scope.Reserve(kSqlFloatMethod);
    scope.Reserve(queryName);
    scope.Reserve(connectionName);
    scope.Reserve(TransactionName(connectionName));
    for (const std::string* method : {&code.showMethod, &code.insertMethod, &code.updateMethod, &code.delMethod})
        scope.Reserve(StatementConstName(*method));
    return scope;
}

}  // namespace

bool TableCode::HasFloat() const
{
    return std::any_of(columns.begin(), columns.end(),
                       [](const ColumnCode& column) { return column.kind == &kFloatValue; });
}

TableCode NameTable(std::string_view tableName, const TableColumns& table, FormScope& formScope,
                    std::string_view queryName, std::string_view connectionName, OutputProfile profile)
{
    TableCode code;
    code.name = tableName;
    code.sqlName = StatementSqlName(tableName, profile);
    code.keySqlName = StatementSqlName(table.keyColumn, profile);
    code.showMethod = formScope.Claim(PascalIdentifier("Show", tableName));
    code.insertMethod = formScope.Claim(PascalIdentifier("Insert", tableName));
    code.updateMethod = formScope.Claim(PascalIdentifier("Update", tableName));
    code.delMethod = formScope.Claim(PascalIdentifier("Del", tableName));
    PascalScope params = ParameterScope(code, queryName, connectionName);
    code.columns.reserve(table.columns.size());
    for (const Column& column : table.columns) {
        code.columns.push_back({column.name, column.type, &ColumnTypeKind(column.type), StatementSqlName(column.name, profile),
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
