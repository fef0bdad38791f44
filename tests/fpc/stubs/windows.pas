{ Linux stand-in for the Delphi unit: only the names generated code may use. }
unit Windows;

interface

type
  DWORD = LongWord;
  BOOL = LongBool;
  HWND = PtrUInt;

implementation

end.
