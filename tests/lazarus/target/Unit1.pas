unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, DB, SQLDB, MSSQLConn;

type
  TForm1 = class(TForm)
    lbl1: TLabel;
    lbl2: TLabel;
    edtInfo1: TEdit;
    btnSet1: TButton;
    con1: TMSSQLConnection;
    trn1: TSQLTransaction;
    qry1: TSQLQuery;
    lbl3: TLabel;
    edtID: TEdit;
    lbl4: TLabel;
    edtName: TEdit;
    lbl5: TLabel;
    edtPay: TEdit;
    procedure con1BeforeConnect(Sender: TObject);
  private
    { Private declarations }
    procedure ShowStaff(const SID: string);
    function InsertStaff(const ID: Integer; Name: string; Pay: Double): Boolean;
    function UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Double): Boolean;
    function DelStaff(const SID: string): Boolean;
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

// The password is not kept in the program: it comes from the environment.
// SQLdb looks for FreeTDS's DB-Library as libsybdb.so, a link only the
// development package installs; libsybdb5 installs libsybdb.so.5.
procedure TForm1.con1BeforeConnect(Sender: TObject);
begin
  con1.Password := GetEnvironmentVariable('PROJECT1_DB_PASSWORD');
  {$IFDEF LINUX}
  DBLibLibraryName := 'libsybdb.so.5';
  {$ENDIF}
end;

procedure TForm1.ShowStaff(const SID: string);
const
  voSql_ShowStaff = 'select top 1 * from Staff where ID = :SID';
begin
  qry1.Close;
  qry1.SQL.Text := voSql_ShowStaff;
  qry1.ParamByName('SID').AsString := SID;
  qry1.Open;
  if qry1.RecordCount = 1 then
  begin
    edtID.Text := qry1.FieldByName('ID').AsString; // int
    edtName.Text := qry1.FieldByName('Name').AsString; // varchar
    edtPay.Text := qry1.FieldByName('Pay').AsString; // float
  end;
  trn1.Commit;
end;

function TForm1.InsertStaff(const ID: Integer; Name: string; Pay: Double): Boolean;
const
  voSql_InsertStaff = 'insert into Staff(ID, Name, Pay) values(:ID, :Name, :Pay)';
begin
  Result := True;
  try
    qry1.Close;
    qry1.SQL.Text := voSql_InsertStaff;
    qry1.ParamByName('ID').AsInteger := ID;
    qry1.ParamByName('Name').AsString := Name;
    qry1.ParamByName('Pay').AsFloat := Pay;
    qry1.ExecSQL;
    trn1.Commit;
  except
    trn1.Rollback;
    Result := False;
  end;
end;

function TForm1.UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Double): Boolean;
const
  voSql_UpdateStaff = 'update Staff set ID = :ID, Name = :Name, Pay = :Pay where ID = :SID';
begin
  Result := True;
  try
    qry1.Close;
    qry1.SQL.Text := voSql_UpdateStaff;
    qry1.ParamByName('ID').AsInteger := ID;
    qry1.ParamByName('Name').AsString := Name;
    qry1.ParamByName('Pay').AsFloat := Pay;
    qry1.ParamByName('SID').AsString := SID;
    qry1.ExecSQL;
    trn1.Commit;
  except
    trn1.Rollback;
    Result := False;
  end;
end;

function TForm1.DelStaff(const SID: string): Boolean;
const
  voSql_DelStaff = 'delete from Staff where ID = :SID';
begin
  Result := True;
  try
    qry1.Close;
    qry1.SQL.Text := voSql_DelStaff;
    qry1.ParamByName('SID').AsString := SID;
    qry1.ExecSQL;
    trn1.Commit;
  except
    trn1.Rollback;
    Result := False;
  end;
end;

end.
