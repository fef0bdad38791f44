/*
 * Writes the Pascal functions that turn an edit's text into a method argument, and the expressions
 * that call them. Both work from one constant table: ValueArgument looks up the entry for a
 * value's kind and nullability and builds the call, while GenTextReaders walks the same table and
 * writes the entries the methods need. An OrNull reader calls its plain reader, so a nullable
 * value can need both. The two functions share no changing state and may run in either order.
 */
#include "dataaccess/TextReaders.h"

#include <algorithm>

#include "core/CodePage.h"
#include "dataaccess/MethodHeads.h"
#include "dataaccess/PascalTexts.h"
#include "fragments/PascalSnippet.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// The readers, as pascal/TextReaders.pas writes them.
const PascalSnippet kNumberBody{kTextReadersPascal, "number"};

const PascalSnippet kBytesBody{kTextReadersPascal, "bytes"};

const PascalSnippet kDecimalBody{kTextReadersPascal, "decimal"};

// One body serves every nullable kind; only the expression that gives the value of a non-empty
// text differs.
const PascalSnippet kOrNullBody{kTextReadersPascal, "or-null"};

// Kinds and bodies are compared by address, so an entry has to point at the shared objects, never
// at copies of them.
struct Reader {
    std::string_view name;
    const ValueKind* kind;
    bool nullable;
    std::string_view type;        // the result's Pascal type
    const PascalSnippet* body;
    std::string_view first;       // kNumberBody: the Try function; kOrNullBody: the value
    std::string_view what;        // UTF-8: what the text is not, in the message
};

// In the order of kTextReaders.
const Reader kReaders[] = {
    {kTextReaders[0], &kIntegerValue, false, "Integer", &kNumberBody, "TryStrToInt", "整数"},
    {kTextReaders[1], &kInt64Value, false, "Int64", &kNumberBody, "TryStrToInt64", "整数"},
    {kTextReaders[2], &kFloatValue, false, "Double", &kNumberBody, "TryStrToFloat", "数值"},
    {kTextReaders[3], &kBinaryValue, false, "string", &kBytesBody, {}, "十六进制数据"},
    {kTextReaders[4], &kIntegerValue, true, "Variant", &kOrNullBody, "TextToInteger(Value, Column)", {}},
    {kTextReaders[5], &kInt64Value, true, "Variant", &kOrNullBody, "TextToInt64(Value, Column)", {}},
    {kTextReaders[6], &kFloatValue, true, "Variant", &kOrNullBody, "TextToFloat(Value, Column)", {}},
    {kTextReaders[7], &kTextValue, true, "Variant", &kOrNullBody, "Value", {}},
    {kTextReaders[8], &kBinaryValue, true, "Variant", &kOrNullBody, "TextToBytes(Value, Column)", {}},
    {kTextReaders[9], &kDecimalValue, false, "string", &kDecimalBody, {}, "数值"},
    {kTextReaders[10], &kDecimalValue, true, "Variant", &kOrNullBody, "TextToDecimal(Value, Column)", {}},
};

// The reader of a kind's values; none for text that is not nullable.
const Reader* ReaderOf(const ValueKind& kind, bool nullable)
{
    for (const Reader& reader : kReaders)
        if (reader.kind == &kind && reader.nullable == nullable) return &reader;
    return nullptr;
}

std::string Call(const Reader* reader, std::string_view text, std::string_view column)
{
    if (!reader) return std::string(text);
    return std::string(reader->name) + "(" + std::string(text) + ", " + PascalLiteral(column) + ")";
}

// Whether the handlers call `reader` for a value, directly or through its
// OrNull reader.
bool Reads(const StatementValue& value, const Reader& reader)
{
    // A nullable integer needs TextToIntegerOrNull and also TextToInteger, which that one calls; a
    // NOT NULL integer needs TextToInteger alone.
    return value.kind == reader.kind && (value.nullable || !reader.nullable);
}

bool Needed(const TableMethods& methods, const Reader& reader)
{
    return std::any_of(methods.methods.begin(), methods.methods.end(), [&](const MethodModel& method) {
        return std::any_of(method.key.begin(), method.key.end(), [&](const auto& v) { return Reads(v, reader); }) ||
               std::any_of(method.written.begin(), method.written.end(), [&](const auto& v) { return Reads(v, reader); });
    });
}

// "字段 %s 的值“%s”不是有效的整数" as a literal of the code page.
std::string MessageLiteral(std::string_view what)
{
    // The sentence is joined while both halves are UTF-8 and converted once as a whole; its two %s
    // take the column, then the text.
    return PascalLiteral(Utf8ToCodePage("字段 %s 的值“%s”不是有效的" + std::string(what)));
}

}  // namespace

std::string ValueArgument(const StatementValue& value, std::string_view text)
{
    // Kind and column are followed before it is known whether a reader applies, so both must be
    // set even for text that is passed as typed.
    return Call(ReaderOf(*value.kind, value.nullable), text, value.column->name);
}

void GenTextReaders(FragmentBuffers& buffers, const TableMethods& methods, std::string_view formClass)
{
    for (const Reader& reader : kReaders) {
        if (!Needed(methods, reader)) continue;
        AddMethodHeads(buffers, formClass, "function",
                       std::string(reader.name) + "(const Value, Column: string): " + std::string(reader.type) + ";");
        // The body's address decides which placeholders are filled: number readers need a Try
        // function and a message, bytes and decimal a message only, and the OrNull readers just
        // their value expression.
        if (reader.body == &kNumberBody)
            AddSnippet(buffers.FormFuncs, kNumberBody,
                       {{"tryFunction", reader.first}, {"message", MessageLiteral(reader.what)}});
        else if (reader.body == &kBytesBody || reader.body == &kDecimalBody)
            AddSnippet(buffers.FormFuncs, *reader.body, {{"message", MessageLiteral(reader.what)}});
        else
            AddSnippet(buffers.FormFuncs, kOrNullBody, {{"reader", reader.first}});
        buffers.FormFuncs.emplace_back();
    }
}

}  // namespace scribant
