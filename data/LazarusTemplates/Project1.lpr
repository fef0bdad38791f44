program <#PrgName>;

{$mode delphi}

uses
  {$IFDEF UNIX}
  cthreads,
  {$ENDIF}
  Interfaces, // the LCL widget set
  Forms, <#UnitName>;

{$R *.res}

begin
  RequireDerivedFormResource := True;
  Application.Scaled := True;
  Application.Initialize;
  Application.CreateForm(<#TFormName>, <#FormName>);
  Application.Run;
end.
