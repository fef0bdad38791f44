#include "FormRestream.h"

namespace scribant::testing {

namespace {

// Reads the form file beside the driver into a TForm1 made without one, and
// writes the form back as text to standard output.
constexpr const char* kRestreamDriver = R"(program Driver;

{$mode delphi}

uses
  Classes, SysUtils, Forms, StdCtrls, ADODB, Unit1;

var
  Form: TForm1;
  Text, Binary: TMemoryStream;
  Written: TStringStream;

begin
  RegisterClasses([TLabel, TEdit, TButton, TADOConnection, TADOQuery]);
  Text := TMemoryStream.Create;
  Binary := TMemoryStream.Create;
  Written := TStringStream.Create('');
  Text.LoadFromFile('Unit1.dfm');
  ObjectTextToBinary(Text, Binary);
  Binary.Position := 0;
  Form := TForm1.Create(nil);
  Binary.ReadComponent(Form);
  Binary.Clear;
  Binary.WriteComponent(Form);
  Binary.Position := 0;
  ObjectBinaryToText(Binary, Written);
  Write(Written.DataString);
  Form.Free;
end.
)";

}  // namespace

FpcRunResult RestreamedByFreePascal(const DelphiProject& project)
{
    FpcRunResult run = RunWithDriver(project, kRestreamDriver);
    // Written with Linux's line breaks; a Delphi form file has CR LF.
    std::string text;
    for (const char c : run.output) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    run.output = std::move(text);
    return run;
}

}  // namespace scribant::testing
