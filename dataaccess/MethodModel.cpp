/*
 * Builds the description of a table's methods that both profiles render. ModelMethods lists show
 * and insert, then update and delete where the table allows them, with their key and written
 * values; HelpersCalled walks that result to find which helper methods the unit must hold. The
 * model and its values hold pointers to the table and its columns, so the table must outlive the
 * model and its column list must not change meanwhile.
 */
#include "dataaccess/MethodModel.h"

#include <algorithm>

namespace scribant {

namespace {

StatementValue ColumnValue(const ColumnCode& column)
{
    return {&column, column.param, column.sqlName, column.kind, column.nullable, column.national};
}

// The key travels as text, which the server converts to the column's type;
// bytes it will not convert from text, so a binary key goes as bytes.
StatementValue KeyValue(const TableCode& table, const KeyCode& key)
{
    const ColumnCode& column = table.columns[key.column];
    // The fixed false marks a key value as not nullable, so WriteHelper picks no null helper for
    // it. An int key goes as text here, while the same column among the written values keeps its
    // integer kind.
    return {&column, key.param, key.sqlName, key.kind == &kBinaryValue ? &kBinaryValue : &kTextValue, false,
            key.national};
}

std::vector<StatementValue> KeyValues(const TableCode& table)
{
    std::vector<StatementValue> key;
    for (const KeyCode& part : table.key) key.push_back(KeyValue(table, part));
    return key;
}

std::vector<StatementValue> WrittenValues(const TableCode& table)
{
    std::vector<StatementValue> written;
    written.reserve(table.columns.size());
    for (const ColumnCode& column : table.columns)
        if (column.Written()) written.push_back(ColumnValue(column));
    return written;
}

std::vector<std::string> Omissions(const TableCode& table)
{
    std::vector<std::string> omissions;
    if (!table.keyed)
        omissions.push_back("No update or delete: " + table.name +
                            " has neither a primary key nor a unique key of NOT NULL columns, so nothing finds "
                            "exactly one of its rows");
    for (const ColumnCode& column : table.columns)
        if (!column.Written() && &column != table.Identity())
            omissions.push_back(column.name + " is not written: " + std::string(column.notWritten));
    return omissions;
}

// The helpers a helper calls in its body.
std::vector<std::string_view> CalledBy(std::string_view helper)
{
    if (helper == kFloatValue.nullHelper || helper == kFloatTextMethod || helper == kFloatShownMethod)
        return {kSqlFloatMethod};
    if (helper == kBinaryValue.nullHelper || helper == kBinaryTextMethod) return {kSqlBinaryMethod};
    return {};
}

// What puts a column's value into its edit (ShownValue).
std::string_view ShowHelper(const ColumnCode& column)
{
    if (column.kind == &kBinaryValue) return kBinaryTextMethod;
    if (column.kind == &kFloatValue) return kFloatShownMethod;
    // Kinds are compared by address: kDecimalValue and kTextValue hold the same strings, so their
    // fields could not tell an exact number from plain text.
    if (column.kind == &kDecimalValue) return kDecimalShownMethod;
    return {};
}

// What writes a value into the statement: in Delphi's SQL text, a helper
// of its kind, its null helper when it may be Null; in a Lazarus parameter,
// a floating value's every digit.
std::string_view WriteHelper(const StatementValue& value, OutputProfile profile)
{
    if (profile == OutputProfile::Lazarus) return value.kind == &kFloatValue ? kFloatTextMethod : std::string_view();
    // Nullability is tested first, so a nullable floating value gets SqlNullFloat and a plain one
    // SqlFloat. National text needs its own null helper because its kind does not record that it
    // is national.
    if (value.nullable) return value.national ? kNationalNullHelper : value.kind->nullHelper;
    if (value.kind == &kFloatValue) return kSqlFloatMethod;
    if (value.kind == &kBinaryValue) return kSqlBinaryMethod;
    return {};
}

}  // namespace

const MethodModel* TableMethods::Find(MethodKind kind) const
{
    const auto found = std::find_if(methods.begin(), methods.end(), [&](const MethodModel& m) { return m.kind == kind; });
    // The pointer leads into the methods vector and holds only until that vector changes; null
    // means the table has no such method.
    return found == methods.end() ? nullptr : &*found;
}

TableMethods ModelMethods(const TableCode& table)
{
    TableMethods model{&table, {}, Omissions(table)};
    const std::vector<StatementValue> key = KeyValues(table);
    model.methods.push_back({MethodKind::Show, table.showMethod, key, {}, nullptr, false});
    model.methods.push_back({MethodKind::Insert, table.insertMethod, {}, WrittenValues(table), table.Identity(), false});
    if (table.HasUpdate())
        model.methods.push_back({MethodKind::Update, table.updateMethod, key, WrittenValues(table), nullptr, true});
    if (table.HasDelete()) model.methods.push_back({MethodKind::Delete, table.delMethod, key, {}, nullptr, true});
    return model;
}

std::vector<std::string_view> HelpersCalled(const TableMethods& model, OutputProfile profile)
{
    std::vector<std::string_view> called;
    const auto call = [&](std::string_view helper) {
        if (helper.empty() || std::find(called.begin(), called.end(), helper) != called.end()) return;
        called.push_back(helper);
        // One level is enough, since SqlFloat and SqlBinary call no further helper. A repeat
        // pushed here does no harm, because the final list is built by membership.
        for (const std::string_view inner : CalledBy(helper)) called.push_back(inner);
    };
    for (const ColumnCode& column : model.table->columns) call(ShowHelper(column));
    for (const MethodModel& method : model.methods) {
        for (const StatementValue& value : method.key) call(WriteHelper(value, profile));
        for (const StatementValue& value : method.written) call(WriteHelper(value, profile));
    }
    // The table of helpers sets the order and drops repeats: a written nullable float in Delphi
    // collects FloatShown, SqlFloat, SqlNullFloat, SqlFloat and comes out as SqlFloat, FloatShown,
    // SqlNullFloat.
    std::vector<std::string_view> ordered;
    for (const std::string_view helper : kValueHelpers)
        if (std::find(called.begin(), called.end(), helper) != called.end()) ordered.push_back(helper);
    return ordered;
}

}  // namespace scribant
