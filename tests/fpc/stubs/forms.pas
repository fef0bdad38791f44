{ Linux stand-in for the Delphi unit: a form class and the Application object
  a Delphi program file drives. Forms are created but never shown. }
unit Forms;

interface

uses
  Classes, Controls;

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
    property Title: string read FTitle write FTitle;
  end;

var
  Application: TApplication;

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

initialization
  Application := TApplication.Create(nil);

finalization
  Application.Free;

end.
