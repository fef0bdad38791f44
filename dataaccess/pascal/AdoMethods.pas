// The method body after its statement constant, cut where one assignment
// line per column goes.
//@ show-head
var
  ExeSql: string; 
begin
  ExeSql := Format({{statement}}, [{{key}}]);
  with {{query}} do
  begin
    close;
    sql.clear;
    sql.add(ExeSql);
    Open;
    if RecordCount=1 then
    begin
//@ show-column
      {{edit}}.Text :=  {{value}}; // {{type}}
//@ show-tail
    end;
  end;
end;
// The body all three share after their statement constant; the Format call
// is filled in per function.
//@ change-head
var
  ExeSql: string; 
begin
  Result := true; 
//@ change-run
  try
    {{connection}}.BeginTrans; 
    with {{query}} do
    begin
      close;
      sql.clear;
      sql.add(ExeSql);
      {{execute}};
    end;
// An insert that hands back the new identity value reads it from the
// statement's one row, outside the with block so that no property of the
// query can hide the parameter.
//@ read-identity
    {{param}} := {{value}};
    {{query}}.Close;
// A failure reaches the caller with the server's message. The rollback runs
// only while a transaction is open (the server may have ended it, with a
// deadlock or a batch-aborting error), and its own failure never takes the
// place of the first.
//@ change-commit
    {{connection}}.CommitTrans; 
  except 
    if {{connection}}.InTransaction then
    try
      {{connection}}.RollbackTrans; 
    except
      { the first error is the one to report }
    end;
    raise;
  end; 
end;
