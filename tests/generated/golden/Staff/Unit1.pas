unit Unit1;

interface

uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs, StdCtrls, DB, ADODB;

type
  TForm1 = class(TForm)
    lbl1: TLabel;
    lbl2: TLabel;
    edtInfo1: TEdit;
    btnSet1: TButton;
    con1: TADOConnection;
    qry1: TADOQuery;
    lbl3: TLabel;
    edtID: TEdit;
    lbl4: TLabel;
    edtName: TEdit;
    lbl5: TLabel;
    edtPay: TEdit;
  private
    { Private declarations }
    procedure ShowStaff(const SID: string);
    function InsertStaff(const ID: Integer; Name: string; Pay: Double): Boolean;
    function UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Double): Boolean;
    function DelStaff(const SID: string): Boolean;
    function SqlFloat(const Value: Double): string;
    function FloatShown(Field: TField): string;
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.dfm}

procedure TForm1.ShowStaff(const SID: string);
const
  voSql_ShowStaff = 'select top 1 * from Staff where ID = %s; '; 
var
  ExeSql: string; 
begin
  ExeSql := Format(voSql_ShowStaff, [QuotedStr(SID)]);
  with qry1 do
  begin
    close;
    sql.clear;
    sql.add(ExeSql);
    Open;
    if RecordCount=1 then
    begin
      edtID.Text :=  FieldByName('ID').AsString; // int
      edtName.Text :=  FieldByName('Name').AsString; // varchar
      edtPay.Text :=  FloatShown(FieldByName('Pay')); // float
    end;
  end;
end;

function TForm1.InsertStaff(const ID: Integer; Name: string; Pay: Double): Boolean;
const
  voSql_InsertStaff = 'insert into Staff(ID, Name, Pay) values( %d,  %s,  %s); '; 
var
  ExeSql: string; 
begin
  Result := true; 
  ExeSql := Format(voSql_InsertStaff, [ID, QuotedStr(Name), SqlFloat(Pay)]);
  try
    con1.BeginTrans; 
    with qry1 do
    begin
      close;
      sql.clear;
      sql.add(ExeSql);
      ExecSql;
    end;
    con1.CommitTrans; 
  except 
    if con1.InTransaction then
    try
      con1.RollbackTrans; 
    except
      { the first error is the one to report }
    end;
    raise;
  end; 
end;

function TForm1.UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Double): Boolean;
const
  voSql_UpdateStaff = 'update Staff set ID= %d, Name= %s, Pay= %s where ID =  %s ; '; 
var
  ExeSql: string; 
begin
  Result := true; 
  ExeSql := Format(voSql_UpdateStaff, [ID, QuotedStr(Name), SqlFloat(Pay), QuotedStr(SID)]);
  try
    con1.BeginTrans; 
    with qry1 do
    begin
      close;
      sql.clear;
      sql.add(ExeSql);
      Result := ExecSql <> 0;
    end;
    con1.CommitTrans; 
  except 
    if con1.InTransaction then
    try
      con1.RollbackTrans; 
    except
      { the first error is the one to report }
    end;
    raise;
  end; 
end;

function TForm1.DelStaff(const SID: string): Boolean;
const
  voSql_DelStaff = 'delete  from Staff where ID = %s; '; 
var
  ExeSql: string; 
begin
  Result := true; 
  ExeSql := Format(voSql_DelStaff, [QuotedStr(SID)]);
  try
    con1.BeginTrans; 
    with qry1 do
    begin
      close;
      sql.clear;
      sql.add(ExeSql);
      Result := ExecSql <> 0;
    end;
    con1.CommitTrans; 
  except 
    if con1.InTransaction then
    try
      con1.RollbackTrans; 
    except
      { the first error is the one to report }
    end;
    raise;
  end; 
end;

function TForm1.SqlFloat(const Value: Double): string;
var
  Back: Double;
begin
  Result := FloatToStrF(Value, ffGeneral, 15, 0);
  Back := StrToFloat(Result);
  if Back <> Value then
    Result := FloatToStrF(Value, ffGeneral, 17, 0);
  Result := StringReplace(Result, DecimalSeparator, '.', []);
end;

function TForm1.FloatShown(Field: TField): string;
begin
  if Field.IsNull then
    Result := ''
  else
    Result := StringReplace(SqlFloat(Field.AsFloat), '.', DecimalSeparator, []);
end;

end.
