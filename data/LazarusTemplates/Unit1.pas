unit <#UnitName>;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls<#AddUseGlobal>;

type
  <#TFormName> = class(TForm)<#AddControl>
  private
    { Private declarations }<#AddPrivateData><#AddPrivateFunc>
  public
    { Public declarations }<#AddPublicData><#AddPublicFunc>
  end;

var
  <#FormName>: <#TFormName>;
<#AddGlobalFunc>
implementation
<#AddUseLocal>
{$R *.lfm}
<#AddFormFuncHead><#AddFormFunc>
end.
