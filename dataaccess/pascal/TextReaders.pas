// A number read by the run-time library's Try function.
//@ number
begin
  if not {{tryFunction}}(Value, Result) then
    raise EConvertError.CreateFmt({{message}}, [Column, Value]);
end;
// Hex digits two by two, checked first: HexToBin stops at a bad digit
// without saying so, and Delphi 7's reads some as digits.
//@ bytes
var
  Hex: string;
  Valid: Boolean;
  I: Integer;
begin
  Hex := Value;
  if (Length(Hex) >= 2) and (Hex[1] = '0') and ((Hex[2] = 'x') or (Hex[2] = 'X')) then
    Delete(Hex, 1, 2);
  Valid := not Odd(Length(Hex));
  for I := 1 to Length(Hex) do
    Valid := Valid and (Hex[I] in ['0'..'9', 'A'..'F', 'a'..'f']);
  if not Valid then
    raise EConvertError.CreateFmt({{message}}, [Column, Value]);
  SetLength(Result, Length(Hex) div 2);
  HexToBin(PChar(Hex), PChar(Result), Length(Result));
end;
// An exact number as the statement carries it: the user's decimal separator
// made ".", and nothing but a sign, digits and that point, so a thousands
// separator cannot reach the server (which reads money's comma as one).
//@ decimal
var
  Valid: Boolean;
  I: Integer;
begin
  Result := Trim(Value);
  if DecimalSeparator <> '.' then
    Result := StringReplace(Result, DecimalSeparator, '.', []);
  Valid := Result <> '';
  for I := 1 to Length(Result) do
    Valid := Valid and ((Result[I] in ['0'..'9', '.']) or ((I = 1) and (Result[I] in ['+', '-'])));
  if not Valid then
    raise EConvertError.CreateFmt({{message}}, [Column, Value]);
end;
//@ or-null
begin
  if Value = '' then
    Result := Null
  else
    Result := {{reader}};
end;
