{ Linux stand-in for the Delphi unit: colours and fonts as a form file names
  them, for a form streamed in and out; no drawing is ever done. }
unit Graphics;

interface

uses
  Classes;

type
  TColor = -$7FFFFFFF - 1..$7FFFFFFF;
  TFontCharset = 0..255;
  TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut);
  TFontStyles = set of TFontStyle;

  TFont = class(TPersistent)
  private
    FCharset: TFontCharset;
    FColor: TColor;
    FHeight: Integer;
    FName: string;
    FStyle: TFontStyles;
  public
    procedure Assign(Source: TPersistent); override;
  published
    property Charset: TFontCharset read FCharset write FCharset;
    property Color: TColor read FColor write FColor;
    property Height: Integer read FHeight write FHeight;
    property Name: string read FName write FName;
    property Style: TFontStyles read FStyle write FStyle;
  end;

const
  clBlack = TColor($000000);
  clRed = TColor($0000FF);
  clWhite = TColor($FFFFFF);
  clBtnFace = TColor(-16777201);
  clWindowText = TColor(-16777208);
  DEFAULT_CHARSET = 1;
  GB2312_CHARSET = 134;

implementation

procedure TFont.Assign(Source: TPersistent);
begin
  if not (Source is TFont) then
  begin
    inherited Assign(Source);
    Exit;
  end;
  FCharset := TFont(Source).Charset;
  FColor := TFont(Source).Color;
  FHeight := TFont(Source).Height;
  FName := TFont(Source).Name;
  FStyle := TFont(Source).Style;
end;

{ The names a form file gives colours and character sets, both ways. }
const
  ColorNames: array[0..4] of TIdentMapEntry = (
    (Value: clBlack; Name: 'clBlack'), (Value: clRed; Name: 'clRed'), (Value: clWhite; Name: 'clWhite'),
    (Value: clBtnFace; Name: 'clBtnFace'), (Value: clWindowText; Name: 'clWindowText'));
  CharsetNames: array[0..1] of TIdentMapEntry = (
    (Value: DEFAULT_CHARSET; Name: 'DEFAULT_CHARSET'), (Value: GB2312_CHARSET; Name: 'GB2312_CHARSET'));

function IdentToColor(const Ident: string; var Int: Longint): Boolean;
begin
  Result := IdentToInt(Ident, Int, ColorNames);
end;

function ColorToIdent(Int: Longint; var Ident: string): Boolean;
begin
  Result := IntToIdent(Int, Ident, ColorNames);
end;

function IdentToCharset(const Ident: string; var Int: Longint): Boolean;
begin
  Result := IdentToInt(Ident, Int, CharsetNames);
end;

function CharsetToIdent(Int: Longint; var Ident: string): Boolean;
begin
  Result := IntToIdent(Int, Ident, CharsetNames);
end;

initialization
  RegisterIntegerConsts(TypeInfo(TColor), @IdentToColor, @ColorToIdent);
  RegisterIntegerConsts(TypeInfo(TFontCharset), @IdentToCharset, @CharsetToIdent);
end.
