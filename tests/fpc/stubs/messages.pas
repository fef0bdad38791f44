{ Linux stand-in for the Delphi unit: only the names generated code may use. }
unit Messages;

interface

type
  TMessage = record
    Msg: Cardinal;
    WParam, LParam, Result: PtrInt;
  end;

const
  WM_USER = $0400;

implementation

end.
