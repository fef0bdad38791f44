{ Linux stand-in for the Delphi unit: a connection with transactions and a query
  with SQL text. Nothing connects to a database. }
unit ADODB;

interface

uses
  Classes, DB;

type
  TADOConnection = class(TComponent)
  private
    FConnectionString: WideString;
    FConnected, FLoginPrompt, FInTransaction: Boolean;
  public
    function BeginTrans: Integer;
    procedure CommitTrans;
    procedure RollbackTrans;
    property InTransaction: Boolean read FInTransaction;
  published
    property ConnectionString: WideString read FConnectionString write FConnectionString;
    property Connected: Boolean read FConnected write FConnected;
    property LoginPrompt: Boolean read FLoginPrompt write FLoginPrompt;
  end;

  TADOQuery = class(TDataSet)
  private
    FSQL: TStrings;
    FConnection: TADOConnection;
    procedure SetSQL(Value: TStrings);
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    function ExecSQL: Integer;
  published
    property Connection: TADOConnection read FConnection write FConnection;
    property SQL: TStrings read FSQL write SetSQL;
  end;

implementation

function TADOConnection.BeginTrans: Integer;
begin
  FInTransaction := True;
  Result := 1;
end;

procedure TADOConnection.CommitTrans;
begin
  FInTransaction := False;
end;

procedure TADOConnection.RollbackTrans;
begin
  FInTransaction := False;
end;

constructor TADOQuery.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FSQL := TStringList.Create;
end;

destructor TADOQuery.Destroy;
begin
  FSQL.Free;
  inherited Destroy;
end;

procedure TADOQuery.SetSQL(Value: TStrings);
begin
  FSQL.Assign(Value);
end;

function TADOQuery.ExecSQL: Integer;
begin
  Result := 0;
end;

end.
