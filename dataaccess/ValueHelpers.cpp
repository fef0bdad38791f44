#include "dataaccess/ValueHelpers.h"

#include <string>

#include "dataaccess/MethodHeads.h"
#include "dataaccess/PascalTexts.h"
#include "fragments/PascalSnippet.h"

namespace scribant {

namespace {

// The helpers, as pascal/ValueHelpers.pas writes them.
const PascalSnippet kSqlFloatBody{kValueHelpersPascal, "sql-float"};

const PascalSnippet kSqlBinaryBody{kValueHelpersPascal, "sql-binary"};

const PascalSnippet kFloatTextBody{kValueHelpersPascal, "float-text"};

const PascalSnippet kFloatShownBody{kValueHelpersPascal, "float-shown"};

const PascalSnippet kDecimalShownBody{kValueHelpersPascal, "decimal-shown"};

const PascalSnippet kBinaryTextBody{kValueHelpersPascal, "binary-text"};

const PascalSnippet kSqlNullBody{kValueHelpersPascal, "sql-null"};
const PascalSnippet kSqlNullTextBody{kValueHelpersPascal, "sql-null-text"};

struct Helper {
    std::string_view name;
    std::string_view parameter;
    const PascalSnippet* body;
    std::string_view written;  // kSqlNullBody: how a value that is there is written; kSqlNullTextBody: its prefix
};

// In the order of kValueHelpers.
const Helper kHelpers[] = {
    {kSqlFloatMethod, "const Value: Double", &kSqlFloatBody, {}},
    {kFloatTextMethod, "const Value: Variant", &kFloatTextBody, {}},
    {kSqlBinaryMethod, "const Value: string", &kSqlBinaryBody, {}},
    {kBinaryTextMethod, "Field: TField", &kBinaryTextBody, {}},
    {kFloatShownMethod, "Field: TField", &kFloatShownBody, {}},
    {kDecimalShownMethod, "Field: TField", &kDecimalShownBody, {}},
    {kIntegerValue.nullHelper, "const Value: Variant", &kSqlNullBody, "IntToStr(Int64(Value))"},
    {kFloatValue.nullHelper, "const Value: Variant", &kSqlNullBody, "SqlFloat(Value)"},
    {kTextValue.nullHelper, "const Value: Variant", &kSqlNullTextBody, ""},
    {kNationalNullHelper, "const Value: Variant", &kSqlNullTextBody, kNationalPrefix},
    {kBinaryValue.nullHelper, "const Value: Variant", &kSqlNullBody, "SqlBinary(VarToStr(Value))"},
};

// Whether show calls `helper` for the column: to put its value in its edit.
bool ShownWith(const ColumnCode& column, std::string_view helper)
{
    const ValueKind* kind = column.kind;
    if (kind == &kBinaryValue) return helper == kSqlBinaryMethod || helper == kBinaryTextMethod;
    if (kind == &kFloatValue) return helper == kSqlFloatMethod || helper == kFloatShownMethod;
    return kind == &kDecimalValue && helper == kDecimalShownMethod;
}

// Whether insert or update call `helper` to write the column's value.
bool WrittenWith(const ColumnCode& column, std::string_view helper, bool delphi)
{
    if (!column.Written()) return false;
    if (column.kind == &kFloatValue && !delphi && helper == kFloatTextMethod) return true;
    if (!delphi || !column.nullable) return false;
    return helper == (column.national ? kNationalNullHelper : column.kind->nullHelper);
}

// Whether a method of the table calls `helper`, directly or through another
// helper.
bool Needed(const TableCode& table, std::string_view helper, OutputProfile profile)
{
    const bool delphi = profile == OutputProfile::Delphi7;
    for (const ColumnCode& column : table.columns)
        if (ShownWith(column, helper) || WrittenWith(column, helper, delphi)) return true;
    if (helper != kSqlBinaryMethod || !delphi) return false;
    for (const KeyCode& key : table.key)
        if (key.kind == &kBinaryValue) return true;
    return false;
}

}  // namespace

void GenValueHelpers(FragmentBuffers& buffers, const TableCode& table, std::string_view formClass,
                     OutputProfile profile)
{
    for (const Helper& helper : kHelpers) {
        if (!Needed(table, helper.name, profile)) continue;
        AddMethodHeads(buffers, formClass, "function",
                       std::string(helper.name) + "(" + std::string(helper.parameter) + "): " +
                           std::string(helper.name == kFloatTextMethod ? "Variant" : "string") + ";");
        AddSnippet(buffers.FormFuncs, *helper.body, {{"written", helper.written}});
        buffers.FormFuncs.emplace_back();
    }
}

}  // namespace scribant
