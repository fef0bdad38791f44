//@ handler-head
procedure {{form}}.{{handler}}(Sender: TObject);
//@ local
  {{name}}: {{type}};
//@ assign
{{indent}}{{target}} := {{value}};
//@ try
begin
  try
// Delete asks first, with No the default answer (Delphi 7's MessageDlg
// makes Yes the default, so the Delphi handler asks through MessageBox).
//@ confirm-vcl
begin
  if Application.MessageBox(PChar({{question}}), PChar(Caption), MB_YESNO or MB_ICONQUESTION or MB_DEFBUTTON2) <> IDYES then
    Exit;
  try
//@ confirm-lcl
begin
  if MessageDlg({{question}}, mtConfirmation, [mbYes, mbNo], 0, mbNo) <> mrYes then
    Exit;
  try
//@ show-call
    try
      {{method}}({{keys}});
    finally
//@ show-restore
      if not {{found}} then
      begin
//@ show-end
      end;
    end;
    if not {{found}} then
      ShowMessage({{notFound}});
//@ change-outcome
      ShowMessage({{succeeded}});
    end
    else
      ShowMessage({{notDone}});
// Every handler ends the same: a text that is no value of its column names
// itself, any other failure comes after what failed.
//@ handler-tail
  except
    on E: EConvertError do
      ShowMessage(E.Message);
    on E: Exception do
      ShowMessage({{failed}} + E.Message);
  end;
end;
