{ Linux stand-in for the Delphi unit: a unit that uses it gets ADO's login
  dialog, which asks for the password when a connection with LoginPrompt
  connects. Nothing here connects, so it holds nothing. }
unit DBLogDlg;

interface

implementation

end.
