// Writes a Double so that it reads back as the same value: 15 significant
// digits when they suffice, else 17.
//@ sql-float
var
  Back: Double;
begin
  Result := FloatToStrF(Value, ffGeneral, 15, 0);
  Back := StrToFloat(Result);
  if Back <> Value then
    Result := FloatToStrF(Value, ffGeneral, 17, 0);
  Result := StringReplace(Result, DecimalSeparator, '.', []);
end;
//@ sql-binary
begin
  SetLength(Result, 2 + 2 * Length(Value));
  Result[1] := '0';
  Result[2] := 'x';
  BinToHex(PChar(Value), PChar(Result) + 2, Length(Value));
end;
//@ float-text
begin
  if VarIsNull(Value) or VarIsEmpty(Value) then
    Result := Null
  else
    Result := SqlFloat(Value);
end;
//@ float-shown
begin
  if Field.IsNull then
    Result := ''
  else
    Result := StringReplace(SqlFloat(Field.AsFloat), '.', DecimalSeparator, []);
end;
// The server gives an exact number as text with "."; only the separator is
// the user's, so the digits stay as they are.
//@ decimal-shown
begin
  Result := StringReplace(Field.AsString, '.', DecimalSeparator, []);
end;
//@ binary-text
begin
  if Field.IsNull then
    Result := ''
  else
    Result := SqlBinary(Field.AsString);
end;
// The null helpers share their head; the last line writes a value that is there.
//@ sql-null
begin
  if VarIsNull(Value) or VarIsEmpty(Value) then
    Result := 'NULL'
  else
    Result := {{written}};
end;
// A TDateTime is written in the one form the server reads the same under
// every language and date format setting; text after the prefix of its kind
// (national text's N).
//@ sql-null-text
begin
  if VarIsNull(Value) or VarIsEmpty(Value) then
    Result := 'NULL'
  else if VarType(Value) = varDate then
    Result := QuotedStr(FormatDateTime('yyyy-mm-dd"T"hh":"nn":"ss"."zzz', VarToDateTime(Value)))
  else
    Result := {{written}}QuotedStr(VarToStr(Value));
end;
