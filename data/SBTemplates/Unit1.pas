unit <#UnitName>;

interface

uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs, StdCtrls, DB, ADODB<#AddUseGlobal>;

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
{$R *.dfm}
<#AddFormFuncHead><#AddFormFunc>
end.
