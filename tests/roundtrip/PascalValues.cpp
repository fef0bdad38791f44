#include "tests/roundtrip/PascalValues.h"

#include "dataaccess/ColumnTypes.h"
#include "fragments/PascalText.h"

namespace scribant::testing {

namespace {

// The literal of a binary value: every byte outside printable ASCII as its
// "#" code, so that the bytes stay as they are whatever the source file's
// encoding (a Lazarus source is UTF-8, where a lone byte 255 is no
// character).
std::string BytesLiteral(const std::string& bytes)
{
    std::string literal;
    bool quoted = false;
    for (const unsigned char byte : bytes) {
        const bool printable = byte >= 32 && byte < 127;
        if (printable != quoted) {
            literal += '\'';
            quoted = printable;
        }
        if (!printable) {
            literal += "#" + std::to_string(byte);
            continue;
        }
        literal += static_cast<char>(byte);
        if (byte == '\'') literal += '\'';
    }
    if (quoted) literal += '\'';
    return literal.empty() ? "''" : literal;
}

// A value as a Pascal string literal.
std::string TextLiteral(const TrialColumn& column, const std::string& value)
{
    return &ColumnTypeKind(column.column.type) == &kBinaryValue ? BytesLiteral(value) : PascalLiteral(value);
}

}  // namespace

std::string PascalArgument(const TrialColumn& column, const Value& value)
{
    if (!value) return "Null";
    const ValueKind& kind = ColumnTypeKind(column.column.type);
    if (&kind == &kIntegerValue || &kind == &kInt64Value || &kind == &kFloatValue) return *value;
    return TextLiteral(column, *value);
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
        const std::string arg = column.column.identity ? identity : TextLiteral(column, *trial.ValueIn(column, row));
        args += (args.empty() ? "" : ", ") + arg;
    }
    return args;
}

std::string IdentityType(const TableTrial& trial)
{
    return std::string(ColumnTypeKind(trial.columns.at(static_cast<size_t>(trial.identity)).column.type).pascalType);
}

}  // namespace scribant::testing
