{ Linux stand-in for the Delphi unit: the three standard controls Scribant places. }
unit StdCtrls;

interface

uses
  Classes, Controls;

type
  TLabel = class(TControl)
  published
    property Caption;
    property OnClick;
  end;

  TEdit = class(TWinControl)
  published
    property Text;
    property OnClick;
  end;

  TButton = class(TWinControl)
  published
    property Caption;
    property OnClick;
  end;

implementation

end.
