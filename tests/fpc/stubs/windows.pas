{ Linux stand-in for the Delphi unit: only the names generated code may use. }
unit Windows;

interface

type
  DWORD = LongWord;
  BOOL = LongBool;
  HWND = PtrUInt;

const
  MB_OK = $0;
  MB_YESNO = $4;
  MB_ICONQUESTION = $20;
  MB_DEFBUTTON2 = $100;
  IDOK = 1;
  IDYES = 6;
  IDNO = 7;

implementation

end.
