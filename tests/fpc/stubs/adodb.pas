{ Linux stand-in for the Delphi unit: a connection with transactions and a query
  with SQL text. Nothing connects to a database; instead the unit records what
  would reach it, for drivers that run generated methods:
  - StatementLog gets the SQL text of every ExecSQL and Open (the SQL lines
    joined with line breaks) and a line BeginTrans, CommitTrans or RollbackTrans
    for every transaction call, in order;
  - an opened query holds one record whose field texts are the Name=Text pairs
    of FieldTexts, or no record when FieldTexts is empty; a field not listed
    there is not found, as in a real query;
  - when ExecSQLError is not empty, ExecSQL records its statement and then
    fails with that message, as a database that rejects the statement would;
  - when ExecSQLEndsTransaction is set too, the failure also ends the
    connection's transaction, as a deadlock or a batch-aborting error does on
    the server;
  - RollbackTrans outside a transaction fails, as ADO's does, and so does
    any rollback while RollbackError is not empty;
  - else ExecSQL reports ExecSQLRows rows touched (1 unless a driver sets it). }
unit ADODB;

interface

uses
  Classes, SysUtils, DB;

type
  TADOConnection = class(TComponent)
  private
    FConnectionString, FProvider: WideString;
    FConnected, FLoginPrompt, FInTransaction: Boolean;
  public
    constructor Create(AOwner: TComponent); override;
    function BeginTrans: Integer;
    procedure CommitTrans;
    procedure RollbackTrans;
    property InTransaction: Boolean read FInTransaction;
  published
    property ConnectionString: WideString read FConnectionString write FConnectionString;
    property Connected: Boolean read FConnected write FConnected default False;
    property LoginPrompt: Boolean read FLoginPrompt write FLoginPrompt default True;
    property Provider: WideString read FProvider write FProvider;
  end;

  { A query's parameters as a form file lists them; the stand-in's queries
    take none, so the collection stays empty. }
  TParameter = class(TCollectionItem);
  TParameters = class(TCollection);

  TADOQuery = class(TDataSet)
  private
    FSQL: TStrings;
    FConnection: TADOConnection;
    FParameters: TParameters;
    procedure SetParameters(Value: TParameters);
    procedure SetSQL(Value: TStrings);
    function Statement: string;
  protected
    procedure InternalOpen; override;
    function GetRecordCount: Integer; override;
    function GetFieldText(const FieldName: string): string; override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    function ExecSQL: Integer;
  published
    property Connection: TADOConnection read FConnection write FConnection;
    property Parameters: TParameters read FParameters write SetParameters;
    property SQL: TStrings read FSQL write SetSQL;
  end;

var
  StatementLog: TStringList;
  FieldTexts: TStringList;
  ExecSQLError: string;
  ExecSQLRows: Integer = 1;
  ExecSQLEndsTransaction: Boolean;
  RollbackError: string;

implementation

constructor TADOConnection.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FLoginPrompt := True;
end;

function TADOConnection.BeginTrans: Integer;
begin
  StatementLog.Add('BeginTrans');
  FInTransaction := True;
  Result := 1;
end;

procedure TADOConnection.CommitTrans;
begin
  StatementLog.Add('CommitTrans');
  FInTransaction := False;
end;

procedure TADOConnection.RollbackTrans;
begin
  StatementLog.Add('RollbackTrans');
  if not FInTransaction then
    raise EDatabaseError.Create('No transaction is active');
  FInTransaction := False;
  if RollbackError <> '' then
    raise EDatabaseError.Create(RollbackError);
end;

constructor TADOQuery.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FSQL := TStringList.Create;
  FParameters := TParameters.Create(TParameter);
end;

destructor TADOQuery.Destroy;
begin
  FParameters.Free;
  FSQL.Free;
  inherited Destroy;
end;

procedure TADOQuery.SetParameters(Value: TParameters);
begin
  FParameters.Assign(Value);
end;

procedure TADOQuery.SetSQL(Value: TStrings);
begin
  FSQL.Assign(Value);
end;

function TADOQuery.Statement: string;
var
  I: Integer;
begin
  Result := '';
  for I := 0 to FSQL.Count - 1 do
  begin
    if I > 0 then
      Result := Result + sLineBreak;
    Result := Result + FSQL[I];
  end;
end;

procedure TADOQuery.InternalOpen;
begin
  StatementLog.Add(Statement);
end;

function TADOQuery.GetRecordCount: Integer;
begin
  Result := Ord(Active and (FieldTexts.Count > 0));
end;

function TADOQuery.GetFieldText(const FieldName: string): string;
begin
  if not Active then
    raise EDatabaseError.CreateFmt('%s: Cannot perform this operation on a closed dataset', [Name]);
  if FieldTexts.IndexOfName(FieldName) < 0 then
    raise EDatabaseError.CreateFmt('%s: Field ''%s'' not found', [Name, FieldName]);
  Result := FieldTexts.Values[FieldName];
end;

function TADOQuery.ExecSQL: Integer;
begin
  StatementLog.Add(Statement);
  if ExecSQLError <> '' then
  begin
    if ExecSQLEndsTransaction and Assigned(FConnection) then
      FConnection.FInTransaction := False;
    raise EDatabaseError.Create(ExecSQLError);
  end;
  Result := ExecSQLRows;
end;

initialization
  StatementLog := TStringList.Create;
  FieldTexts := TStringList.Create;

finalization
  FieldTexts.Free;
  StatementLog.Free;

end.
