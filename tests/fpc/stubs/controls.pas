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
  published
    property Left: Integer read FLeft write FLeft;
    property Top: Integer read FTop write FTop;
    property Width: Integer read FWidth write FWidth;
    property Height: Integer read FHeight write FHeight;
    property Visible: Boolean read FVisible write FVisible;
    property Enabled: Boolean read FEnabled write FEnabled;
  end;

  TWinControl = class(TControl)
  public
    procedure SetFocus; virtual;
  end;

implementation

procedure TWinControl.SetFocus;
begin
end;

end.
