{ Linux stand-in for the Delphi unit: a form class and the Application object
  a Delphi program file drives. Forms are created but never shown. A message
  box writes its text to standard output and answers with its default button,
  or with MessageBoxAnswer when a driver sets it. }
unit Forms;

interface

uses
  Classes, Controls, Graphics, Windows;

type
  TCustomForm = class(TWinControl)
  private
    FColor: TColor;
    FFont: TFont;
    FOldCreateOrder: Boolean;
    FPixelsPerInch, FTextHeight: Integer;
    procedure SetFont(Value: TFont);
  protected
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write SetFont;
    property OldCreateOrder: Boolean read FOldCreateOrder write FOldCreateOrder;
    property PixelsPerInch: Integer read FPixelsPerInch write FPixelsPerInch;
    property TextHeight: Integer read FTextHeight write FTextHeight;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    { A form file holds the components the form owns, as Delphi's forms write. }
    procedure GetChildren(Proc: TGetChildProc; Root: TComponent); override;
    procedure Close;
    procedure Show;
    function ShowModal: Integer; virtual;
  end;

  TForm = class(TCustomForm)
  published
    property Visible default False;
    property Caption;
    property Color;
    property Font;
    property OldCreateOrder;
    property PixelsPerInch;
    property TextHeight;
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

constructor TCustomForm.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FFont := TFont.Create;
  Visible := False;
end;

procedure TCustomForm.GetChildren(Proc: TGetChildProc; Root: TComponent);
var
  I: Integer;
begin
  for I := 0 to ComponentCount - 1 do
    Proc(Components[I]);
end;

destructor TCustomForm.Destroy;
begin
  FFont.Free;
  inherited Destroy;
end;

procedure TCustomForm.SetFont(Value: TFont);
begin
  FFont.Assign(Value);
end;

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
