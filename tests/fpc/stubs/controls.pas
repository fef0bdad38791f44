{ Linux stand-in for the Delphi unit. As in Delphi, Caption, Text and OnClick
  are protected here and published only by the controls that have them, so
  generated code that uses a property the real control lacks fails to compile. }
unit Controls;

interface

uses
  Classes;

type
  TCaption = string;

  TControl = class(TComponent)
  private
    FLeft, FTop, FWidth, FHeight: Integer;
    FVisible, FEnabled: Boolean;
    FText: TCaption;
    FOnClick: TNotifyEvent;
  protected
    property Caption: TCaption read FText write FText;
    property Text: TCaption read FText write FText;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
  public
    constructor Create(AOwner: TComponent); override;
  published
    property Left: Integer read FLeft write FLeft;
    property Top: Integer read FTop write FTop;
    property Width: Integer read FWidth write FWidth;
    property Height: Integer read FHeight write FHeight;
    property Visible: Boolean read FVisible write FVisible default True;
    property Enabled: Boolean read FEnabled write FEnabled default True;
  end;

  { TabOrder counts the owner's windowed controls as they are created, which
    is the order a form file creates them in. }
  TWinControl = class(TControl)
  private
    FTabOrder: Integer;
  public
    constructor Create(AOwner: TComponent); override;
    procedure SetFocus; virtual;
  published
    property TabOrder: Integer read FTabOrder write FTabOrder default -1;
  end;

implementation

constructor TControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FVisible := True;
  FEnabled := True;
end;

constructor TWinControl.Create(AOwner: TComponent);
var
  I: Integer;
begin
  inherited Create(AOwner);
  FTabOrder := -1;
  if AOwner = nil then
    Exit;
  for I := 0 to AOwner.ComponentCount - 1 do
    if AOwner.Components[I] is TWinControl then
      Inc(FTabOrder);
end;

procedure TWinControl.SetFocus;
begin
end;

end.
