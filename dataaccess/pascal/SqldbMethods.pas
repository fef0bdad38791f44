//@ show-head
begin
  {{query}}.Close;
  {{query}}.SQL.Text := {{statement}};
//@ show-open
  {{query}}.Open;
  if {{query}}.RecordCount = 1 then
  begin
//@ show-column
    {{edit}}.Text := {{value}}; // {{type}}
//@ show-tail
  end;
  {{transaction}}.Commit;
end;
//@ change-head
begin
  Result := True;
  try
    {{query}}.Close;
    {{query}}.SQL.Text := {{statement}};
//@ param
{{indent}}{{query}}.ParamByName({{param}}).{{setter}} := {{value}};
//@ blob-param
{{indent}}{{query}}.ParamByName({{param}}).DataType := ftBlob;
{{indent}}{{query}}.ParamByName({{param}}).Value := {{value}};
//@ execute
    {{query}}.ExecSQL;
// Update and delete report whether a row had the key.
//@ rows-touched
    Result := {{query}}.RowsAffected <> 0;
// An insert that hands back the identity value opens its statement, whose
// one row holds it (SQLdb passes over the insert's own result).
//@ read-identity
    {{query}}.Open;
    {{param}} := {{query}}.FieldByName('NewID').{{getter}};
    {{query}}.Close;
// A failure reaches the caller with the server's message; a rollback that
// fails (the server may have ended the transaction) never hides it.
//@ commit
    {{transaction}}.Commit;
  except
    if {{transaction}}.Active then
    try
      {{transaction}}.Rollback;
    except
      { the first error is the one to report }
    end;
    raise;
  end;
end;
//@ before-connect
var
  Password: string;
begin
  Password := GetEnvironmentVariable({{variable}});
  if Password = '' then
    Password := PasswordBox(Caption, {{prompt}});
  (Sender as TMSSQLConnection).Password := Password;
  {$IFDEF LINUX}
  DBLibLibraryName := 'libsybdb.so.5';
  {$ENDIF}
end;
