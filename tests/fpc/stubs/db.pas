{ Linux stand-in for the Delphi unit: a field holds one value as text and a data
  set hands out fields by name, with the texts its descendant supplies. FPC
  ships its own DB unit; the checker puts the directory with this one first on
  the unit path, so this one is used. }
unit DB;

interface

uses
  Classes, SysUtils, Variants;

type
  TField = class(TComponent)
  private
    FFieldName, FText: string;
    function GetAsInteger: Longint;
    procedure SetAsInteger(Value: Longint);
    function GetAsFloat: Double;
    procedure SetAsFloat(Value: Double);
    function GetAsBoolean: Boolean;
    procedure SetAsBoolean(Value: Boolean);
    function GetAsDateTime: TDateTime;
    procedure SetAsDateTime(Value: TDateTime);
    function GetValue: Variant;
    procedure SetValue(const Value: Variant);
  public
    function IsNull: Boolean;
    property FieldName: string read FFieldName write FFieldName;
    property AsString: string read FText write FText;
    property AsInteger: Longint read GetAsInteger write SetAsInteger;
    property AsFloat: Double read GetAsFloat write SetAsFloat;
    property AsBoolean: Boolean read GetAsBoolean write SetAsBoolean;
    property AsDateTime: TDateTime read GetAsDateTime write SetAsDateTime;
    property Value: Variant read GetValue write SetValue;
  end;

  EDatabaseError = class(Exception);

  { As in Delphi, a data set opens through the virtual InternalOpen and counts
    its records through GetRecordCount, so a stand-in query can hold records. }
  TDataSet = class(TComponent)
  private
    FActive: Boolean;
    FRecNo: Integer;
    procedure SetActive(Value: Boolean);
  protected
    procedure InternalOpen; virtual;
    function GetRecordCount: Integer; virtual;
    function GetFieldText(const FieldName: string): string; virtual;
  public
    procedure Open;
    procedure Close;
    procedure First;
    procedure Next;
    function Eof: Boolean;
    function IsEmpty: Boolean;
    function FieldByName(const FieldName: string): TField;
    property RecordCount: Integer read GetRecordCount;
  published
    property Active: Boolean read FActive write SetActive default False;
  end;

implementation

function TField.GetAsInteger: Longint;
begin
  Result := StrToIntDef(FText, 0);
end;

procedure TField.SetAsInteger(Value: Longint);
begin
  FText := IntToStr(Value);
end;

{ A number's text is its value as stored, with "." whatever the locale: a
  real field holds the number itself, not a localised text of it. }
function StoredNumbers: TFormatSettings;
begin
  Result := DefaultFormatSettings;
  Result.DecimalSeparator := '.';
end;

function TField.GetAsFloat: Double;
begin
  Result := StrToFloatDef(FText, 0, StoredNumbers);
end;

procedure TField.SetAsFloat(Value: Double);
begin
  FText := FloatToStr(Value, StoredNumbers);
end;

function TField.GetAsBoolean: Boolean;
begin
  Result := StrToBoolDef(FText, False);
end;

procedure TField.SetAsBoolean(Value: Boolean);
begin
  FText := BoolToStr(Value, True);
end;

function TField.GetAsDateTime: TDateTime;
begin
  Result := StrToDateTimeDef(FText, 0);
end;

procedure TField.SetAsDateTime(Value: TDateTime);
begin
  FText := DateTimeToStr(Value);
end;

function TField.GetValue: Variant;
begin
  Result := FText;
end;

procedure TField.SetValue(const Value: Variant);
begin
  FText := VarToStr(Value);
end;

function TField.IsNull: Boolean;
begin
  Result := FText = '';
end;

procedure TDataSet.SetActive(Value: Boolean);
begin
  if Value = FActive then
    Exit;
  FActive := Value;
  FRecNo := 1;
  if Value then
    InternalOpen;
end;

procedure TDataSet.InternalOpen;
begin
end;

function TDataSet.GetRecordCount: Integer;
begin
  Result := 0;
end;

function TDataSet.GetFieldText(const FieldName: string): string;
begin
  Result := '';
end;

procedure TDataSet.Open;
begin
  Active := True;
end;

procedure TDataSet.Close;
begin
  Active := False;
end;

procedure TDataSet.First;
begin
  FRecNo := 1;
end;

procedure TDataSet.Next;
begin
  Inc(FRecNo);
end;

function TDataSet.Eof: Boolean;
begin
  Result := FRecNo > RecordCount;
end;

function TDataSet.IsEmpty: Boolean;
begin
  Result := RecordCount = 0;
end;

function TDataSet.FieldByName(const FieldName: string): TField;
begin
  Result := TField.Create(Self);
  Result.FieldName := FieldName;
  Result.AsString := GetFieldText(FieldName);
end;

end.
