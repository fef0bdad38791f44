#include "tests/roundtrip/PascalValues.h"

#include "dataaccess/ColumnTypes.h"
#include "fragments/PascalText.h"

namespace scribant::testing {

std::string PascalArgument(const TrialColumn& column, const Value& value)
{
    if (!value) return "Null";
    const ValueKind& kind = ColumnTypeKind(column.column.type);
    if (&kind == &kIntegerValue || &kind == &kInt64Value || &kind == &kFloatValue) return *value;
    return PascalLiteral(*value);
}

std::string WrittenArguments(const TableTrial& trial, RowTag row)
{
    std::string args;
    for (const TrialColumn& column : trial.columns)
        if (column.written) args += (args.empty() ? "" : ", ") + PascalArgument(column, trial.ValueIn(column, row));
    return args;
}

std::string KeyArguments(const TableTrial& trial, RowTag row, const std::string& identity)
{
    std::string args;
    for (size_t index : trial.key) {
        const TrialColumn& column = trial.columns[index];
        const std::string arg = column.column.identity ? identity : PascalLiteral(*trial.ValueIn(column, row));
        args += (args.empty() ? "" : ", ") + arg;
    }
    return args;
}

std::string IdentityType(const TableTrial& trial)
{
    return std::string(ColumnTypeKind(trial.columns.at(static_cast<size_t>(trial.identity)).column.type).pascalType);
}

}  // namespace scribant::testing
