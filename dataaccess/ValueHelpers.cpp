/*
 * Writes the Pascal helper functions that the generated methods format values with.
 * GenValueHelpers walks a constant table in its own order, skips the helpers the caller did not
 * name, and for the others adds the method heads and then the body. Helpers of like shape share a
 * body and differ in the text put into it.
 */
#include "dataaccess/ValueHelpers.h"

#include <algorithm>
#include <string>

#include "dataaccess/ColumnTypes.h"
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

// Some entries call another helper in their written expression, as the nullable float one calls
// SqlFloat.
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

}  // namespace

void GenValueHelpers(FragmentBuffers& buffers, const std::vector<std::string_view>& called, std::string_view formClass)
{
    for (const Helper& helper : kHelpers) {
        // Names are matched exactly and the calls between helpers are not followed, so `called`
        // must list SqlFloat itself beside the nullable helper that uses it. A name listed twice
        // still gives one function, and an empty list writes nothing.
        if (std::find(called.begin(), called.end(), helper.name) == called.end()) continue;
        // FloatText returns a Variant because it must be able to hand back Null; the others return
        // finished text.
        AddMethodHeads(buffers, formClass, "function",
                       std::string(helper.name) + "(" + std::string(helper.parameter) + "): " +
                           std::string(helper.name == kFloatTextMethod ? "Variant" : "string") + ";");
        AddSnippet(buffers.FormFuncs, *helper.body, {{"written", helper.written}});
        buffers.FormFuncs.emplace_back();
    }
}

}  // namespace scribant
