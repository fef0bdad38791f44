#include "dataaccess/ValueHelpers.h"

#include <string>

#include "dataaccess/MethodHeads.h"
#include "fragments/LineTemplate.h"

namespace scribant {

namespace {

// Writes a Double so that it reads back as the same value: 15 significant
// digits when they suffice, else 17.
const PreparedTemplate kSqlFloatBody{
    "var?"
    "  Back: Double;?"
    "begin?"
    "  Result := FloatToStrF(Value, ffGeneral, 15, 0);?"
    "  Back := StrToFloat(Result);?"
    "  if Back <> Value then?"
    "    Result := FloatToStrF(Value, ffGeneral, 17, 0);?"
    "  Result := StringReplace(Result, DecimalSeparator, '.', []);?"
    "end;?"};

const PreparedTemplate kSqlBinaryBody{
    "begin?"
    "  SetLength(Result, 2 + 2 * Length(Value));?"
    "  Result[1] := '0';?"
    "  Result[2] := 'x';?"
    "  BinToHex(PChar(Value), PChar(Result) + 2, Length(Value));?"
    "end;?"};

const PreparedTemplate kFloatTextBody{
    "begin?"
    "  if VarIsNull(Value) or VarIsEmpty(Value) then?"
    "    Result := Null?"
    "  else?"
    "    Result := SqlFloat(Value);?"
    "end;?"};

const PreparedTemplate kFloatShownBody{
    "begin?"
    "  if Field.IsNull then?"
    "    Result := ''?"
    "  else?"
    "    Result := StringReplace(SqlFloat(Field.AsFloat), '.', DecimalSeparator, []);?"
    "end;?"};

// The server gives an exact number as text with "."; only the separator is
// the user's, so the digits stay as they are.
const PreparedTemplate kDecimalShownBody{
    "begin?"
    "  Result := StringReplace(Field.AsString, '.', DecimalSeparator, []);?"
    "end;?"};

const PreparedTemplate kBinaryTextBody{
    "begin?"
    "  if Field.IsNull then?"
    "    Result := ''?"
    "  else?"
    "    Result := SqlBinary(Field.AsString);?"
    "end;?"};

// The null helpers share their head; the last line writes a value that is there.
const PreparedTemplate kSqlNullBody{
    "begin?"
    "  if VarIsNull(Value) or VarIsEmpty(Value) then?"
    "    Result := 'NULL'?"
    "  else?"
    "    Result := %s;?"
    "end;?"};
// A TDateTime is written in the one form the server reads the same under
// every language and date format setting; text after the prefix of its kind
// (national text's N).
const PreparedTemplate kSqlNullTextBody{
    "begin?"
    "  if VarIsNull(Value) or VarIsEmpty(Value) then?"
    "    Result := 'NULL'?"
    "  else if VarType(Value) = varDate then?"
    "    Result := QuotedStr(FormatDateTime('yyyy-mm-dd\"T\"hh\":\"nn\":\"ss\".\"zzz', VarToDateTime(Value)))?"
    "  else?"
    "    Result := %sQuotedStr(VarToStr(Value));?"
    "end;?"};

struct Helper {
    std::string_view name;
    std::string_view parameter;
    const PreparedTemplate* body;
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
        AddLineTemplate(buffers.FormFuncs, *helper.body, {helper.written});
        buffers.FormFuncs.emplace_back();
    }
}

}  // namespace scribant
