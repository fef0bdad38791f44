{ Linux stand-in for the Delphi unit: colours only; no drawing is ever done. }
unit Graphics;

interface

type
  TColor = -$7FFFFFFF - 1..$7FFFFFFF;

const
  clBlack = TColor($000000);
  clRed = TColor($0000FF);
  clWhite = TColor($FFFFFF);
  clBtnFace = TColor(-16777201);
  clWindowText = TColor(-16777208);

implementation

end.
