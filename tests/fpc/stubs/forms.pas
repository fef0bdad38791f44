{ Linux stand-in for the Delphi unit: a form class and the Application object
  a Delphi program file drives. Forms are created but never shown. A message
  box writes its text to standard output and answers with its default button,
  or with MessageBoxAnswer when a driver sets it. }
unit Forms;

interface

uses
  Classes, Controls, Windows;

type
  TCustomForm = class(TWinControl)
  public
    procedure Close;
    procedure Show;
    function ShowModal: Integer; virtual;
  end;

  TForm = class(TCustomForm)
  published
    property Caption;
  end;

  TApplication = class(TComponent)
  private
    FTitle: string;
  public
    procedure Initialize;
    procedure CreateForm(InstanceClass: TComponentClass; var Reference);
    procedure Run;
    function MessageBox(const Text, Caption: PChar; Flags: Longint = MB_OK): Integer;
    property Title: string read FTitle write FTitle;
  end;

var
  Application: TApplication;
  MessageBoxAnswer: Integer;

implementation

procedure TCustomForm.Close;
begin
end;

procedure TCustomForm.Show;
begin
end;

function TCustomForm.ShowModal: Integer;
begin
  Result := 0;
end;

procedure TApplication.Initialize;
begin
end;

procedure TApplication.CreateForm(InstanceClass: TComponentClass; var Reference);
begin
  TComponent(Reference) := InstanceClass.Create(Self);
end;

procedure TApplication.Run;
begin
end;

function TApplication.MessageBox(const Text, Caption: PChar; Flags: Longint): Integer;
begin
  WriteLn(Text);
  if MessageBoxAnswer <> 0 then
    Result := MessageBoxAnswer
  else if Flags and $F = MB_YESNO then
  begin
    if Flags and MB_DEFBUTTON2 <> 0 then
      Result := IDNO
    else
      Result := IDYES;
  end
  else
    Result := IDOK;
end;

initialization
  Application := TApplication.Create(nil);

finalization
  Application.Free;

end.
