#include "dataaccess/TextReaders.h"

#include <algorithm>

#include "core/CodePage.h"
#include "dataaccess/MethodHeads.h"
#include "fragments/LineTemplate.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// A number read by the run-time library's Try function.
const PreparedTemplate kNumberBody{
    "begin?"
    "  if not %s(Value, Result) then?"
    "    raise EConvertError.CreateFmt(%s, [Column, Value]);?"
    "end;?"};

// Hex digits two by two, checked first: HexToBin stops at a bad digit
// without saying so, and Delphi 7's reads some as digits.
const PreparedTemplate kBytesBody{
    "var?"
    "  Hex: string;?"
    "  Valid: Boolean;?"
    "  I: Integer;?"
    "begin?"
    "  Hex := Value;?"
    "  if (Length(Hex) >= 2) and (Hex[1] = '0') and ((Hex[2] = 'x') or (Hex[2] = 'X')) then?"
    "    Delete(Hex, 1, 2);?"
    "  Valid := not Odd(Length(Hex));?"
    "  for I := 1 to Length(Hex) do?"
    "    Valid := Valid and (Hex[I] in ['0'..'9', 'A'..'F', 'a'..'f']);?"
    "  if not Valid then?"
    "    raise EConvertError.CreateFmt(%s, [Column, Value]);?"
    "  SetLength(Result, Length(Hex) div 2);?"
    "  HexToBin(PChar(Hex), PChar(Result), Length(Result));?"
    "end;?"};

// An exact number as the statement carries it: the user's decimal separator
// made ".", and nothing but a sign, digits and that point, so a thousands
// separator cannot reach the server (which reads money's comma as one).
const PreparedTemplate kDecimalBody{
    "var?"
    "  Valid: Boolean;?"
    "  I: Integer;?"
    "begin?"
    "  Result := Trim(Value);?"
    "  if DecimalSeparator <> '.' then?"
    "    Result := StringReplace(Result, DecimalSeparator, '.', []);?"
    "  Valid := Result <> '';?"
    "  for I := 1 to Length(Result) do?"
    "    Valid := Valid and ((Result[I] in ['0'..'9', '.']) or ((I = 1) and (Result[I] in ['+', '-'])));?"
    "  if not Valid then?"
    "    raise EConvertError.CreateFmt(%s, [Column, Value]);?"
    "end;?"};

const PreparedTemplate kOrNullBody{
    "begin?"
    "  if Value = '' then?"
    "    Result := Null?"
    "  else?"
    "    Result := %s;?"
    "end;?"};

struct Reader {
    std::string_view name;
    const ValueKind* kind;
    bool nullable;
    std::string_view type;        // the result's Pascal type
    const PreparedTemplate* body;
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

// Whether the handlers call `reader`, directly or through its OrNull reader.
bool Needed(const TableCode& table, const Reader& reader)
{
    const bool read = std::any_of(table.columns.begin(), table.columns.end(), [&](const ColumnCode& column) {
        return column.Written() && column.kind == reader.kind && (column.nullable || !reader.nullable);
    });
    if (read) return true;
    return reader.kind == &kBinaryValue && !reader.nullable &&
           std::any_of(table.key.begin(), table.key.end(), [](const KeyCode& key) { return key.kind == &kBinaryValue; });
}

// "字段 %s 的值“%s”不是有效的整数" as a literal of the code page.
std::string MessageLiteral(std::string_view what)
{
    return PascalLiteral(Utf8ToCodePage("字段 %s 的值“%s”不是有效的" + std::string(what)));
}

}  // namespace

std::string ColumnArgument(const ColumnCode& column, std::string_view text)
{
    return Call(ReaderOf(*column.kind, column.nullable), text, column.name);
}

std::string KeyArgument(const KeyCode& key, const ColumnCode& column, std::string_view text)
{
    return Call(key.kind == &kBinaryValue ? ReaderOf(kBinaryValue, false) : nullptr, text, column.name);
}

void GenTextReaders(FragmentBuffers& buffers, const TableCode& table, std::string_view formClass)
{
    for (const Reader& reader : kReaders) {
        if (!Needed(table, reader)) continue;
        AddMethodHeads(buffers, formClass, "function",
                       std::string(reader.name) + "(const Value, Column: string): " + std::string(reader.type) + ";");
        if (reader.body == &kNumberBody)
            AddLineTemplate(buffers.FormFuncs, kNumberBody, {reader.first, MessageLiteral(reader.what)});
        else if (reader.body == &kBytesBody || reader.body == &kDecimalBody)
            AddLineTemplate(buffers.FormFuncs, *reader.body, {MessageLiteral(reader.what)});
        else
            AddLineTemplate(buffers.FormFuncs, kOrNullBody, {reader.first});
        buffers.FormFuncs.emplace_back();
    }
}

}  // namespace scribant
