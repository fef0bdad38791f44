{ Parses a Delphi form file (text form) with ObjectTextToBinary, the same
  conversion Delphi's streaming system applies to text form files.

    dfmcheck FILE...           exit 0 if every FILE parses
    dfmcheck FILE --caption    also write the top object's Caption to
                               standard output, as UTF-8, no line break

  Each failure's message goes to standard error, naming the file: exit 1 when
  a form file does not parse, has text after the top object's final "end" or
  (with --caption) has no string Caption; exit 2 on wrong usage or an
  unreadable file. }
program dfmcheck;

{$mode objfpc}{$H+}

uses
  SysUtils, Classes;

{ Walks the top object's properties in the binary form and returns its Caption.
  Wide strings (from #nnnn characters above #255) come back as UTF-8; other
  strings come back as their bytes, which are in the form file's code page. }
function ReadCaption(Binary: TStream): RawByteString;
var
  Reader: TBinaryObjectReader;
  Flags: TFilerFlags;
  ChildPos: Integer;
  ClassName_, ObjectName: String;
  ValueType: TValueType;
begin
  Reader := TBinaryObjectReader.Create(Binary, 4096);
  try
    Reader.BeginRootComponent;
    ChildPos := 0;
    Reader.BeginComponent(Flags, ChildPos, ClassName_, ObjectName);
    while Reader.NextValue <> vaNull do
    begin
      if not SameText(Reader.BeginProperty, 'Caption') then
      begin
        Reader.SkipValue;
        Continue;
      end;
      ValueType := Reader.ReadValue;
      case ValueType of
        vaString, vaLString, vaUTF8String:
          Exit(Reader.ReadString(ValueType));
        vaWString:
          Exit(UTF8Encode(Reader.ReadWideString));
        vaUString:
          Exit(UTF8Encode(Reader.ReadUnicodeString));
      else
        raise EReadError.CreateFmt('%s: Caption is not a string', [ObjectName]);
      end;
    end;
    raise EReadError.CreateFmt('%s: no Caption property', [ObjectName]);
  finally
    Reader.Free;
  end;
end;

{ ObjectTextToBinary stops at the "end" that closes the top object and ignores
  the rest, so a stray "end" would silently drop every component after it.
  Walks the tokens again, tracking nesting, and rejects anything after the
  closing "end". A keyword followed by "=" or "." is a property name. }
procedure CheckNothingFollows(Text: TStream);
var
  Parser: TParser;
  Skipped: TMemoryStream;
  Depth: Integer;
  Opens, Closes: Boolean;
begin
  Text.Position := 0;
  Skipped := TMemoryStream.Create;
  Parser := TParser.Create(Text);
  try
    Depth := 0;
    repeat
      if Parser.Token = '{' then
        Parser.HexToBinary(Skipped);
      Opens := (Parser.Token = toSymbol) and (Parser.TokenSymbolIs('object')
        or Parser.TokenSymbolIs('inherited') or Parser.TokenSymbolIs('inline')
        or Parser.TokenSymbolIs('item'));
      Closes := (Parser.Token = toSymbol) and Parser.TokenSymbolIs('end');
      Parser.NextToken;
      if (Parser.Token <> '=') and (Parser.Token <> '.') then
        if Opens then
          Inc(Depth)
        else if Closes then
          Dec(Depth);
    until (Depth <= 0) or (Parser.Token = toEOF);
    if Parser.Token <> toEOF then
      raise EParserError.CreateFmt('Unexpected "%s" after the end of the top object (at line %d)',
        [Parser.TokenString, Parser.SourceLine]);
  finally
    Parser.Free;
    Skipped.Free;
  end;
end;

procedure WriteRaw(const S: RawByteString);
var
  Output: THandleStream;
begin
  Output := THandleStream.Create(StdOutputHandle);
  try
    if S <> '' then
      Output.WriteBuffer(S[1], Length(S));
  finally
    Output.Free;
  end;
end;

{ Checks one form file: 0 when it parses, 1 when it does not, 2 when it
  cannot be read. }
function CheckFile(const Name: String; Caption: Boolean): Integer;
var
  Text: TFileStream;
  Binary: TMemoryStream;
begin
  try
    Text := TFileStream.Create(Name, fmOpenRead or fmShareDenyWrite);
  except
    on E: Exception do
    begin
      WriteLn(StdErr, E.Message);
      Exit(2);
    end;
  end;
  Result := 0;
  Binary := TMemoryStream.Create;
  try
    try
      ObjectTextToBinary(Text, Binary);
      CheckNothingFollows(Text);
      if Caption then
      begin
        Binary.Position := 0;
        WriteRaw(ReadCaption(Binary));
      end;
    except
      on E: Exception do
      begin
        WriteLn(StdErr, Name, ': ', E.ClassName, ': ', E.Message);
        Result := 1;
      end;
    end;
  finally
    Binary.Free;
    Text.Free;
  end;
end;

var
  I, Outcome: Integer;
begin
  if ParamCount < 1 then
  begin
    WriteLn(StdErr, 'usage: dfmcheck FILE... | dfmcheck FILE --caption');
    Halt(2);
  end;
  if (ParamCount = 2) and (ParamStr(2) = '--caption') then
    Halt(CheckFile(ParamStr(1), True));
  for I := 1 to ParamCount do
  begin
    Outcome := CheckFile(ParamStr(I), False);
    if Outcome > ExitCode then
      ExitCode := Outcome;
  end;
end.
