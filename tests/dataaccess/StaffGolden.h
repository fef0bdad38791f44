#pragma once

// The expected methods for the Staff table (ID int, Name varchar, Pay float;
// key ID) of form Form1 through query qry1 and connection con1.

#include <string>
#include <vector>

#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"

namespace scribant::testing {

inline std::vector<Column> StaffColumns() { return {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}; }

inline LineList StaffShowLines()
{
    return {
        "procedure TForm1.ShowStaff(const SID: string);",
        "const",
        "  voSql_ShowStaff = 'select top 1 * from Staff where ID = %s; '; ",
        "var",
        "  ExeSql: string; ",
        "begin",
        "  ExeSql := Format(voSql_ShowStaff, [QuotedStr(SID)]);",
        "  with qry1 do",
        "  begin",
        "    close;",
        "    sql.clear;",
        "    sql.add(ExeSql);",
        "    Open;",
        "    if RecordCount=1 then",
        "    begin",
        "      edtID.Text :=  FieldByName('ID').AsString; // int",
        "      edtName.Text :=  FieldByName('Name').AsString; // varchar",
        "      edtPay.Text :=  FieldByName('Pay').AsString; // float",
        "    end;",
        "  end;",
        "end;",
        "",
    };
}

// An insert, update or delete function: its head, statement constant and
// Format call around the body the three share.
inline LineList ChangeFunctionLines(const std::string& head, const std::string& statement,
                                    const std::string& formatCall, const std::string& query = "qry1",
                                    const std::string& connection = "con1")
{
    return {
        head,
        "const",
        statement,
        "var",
        "  ExeSql: string; ",
        "begin",
        "  Result := true; ",
        formatCall,
        "  try",
        "    " + connection + ".BeginTrans; ",
        "    with " + query + " do",
        "    begin",
        "      close;",
        "      sql.clear;",
        "      sql.add(ExeSql);",
        "      ExecSql;",
        "    end;",
        "    " + connection + ".CommitTrans; ",
        "  except ",
        "    " + connection + ".RollbackTrans; ",
        "    Result := false; ",
        "  end; ",
        "end;",
        "",
    };
}

inline LineList StaffInsertLines()
{
    return ChangeFunctionLines(
        "function TForm1.InsertStaff(const ID: Integer; Name: string; Pay: Single): Boolean;",
        "  voSql_InsertStaff = 'insert into Staff(ID, Name, Pay) values( %d,  %s,  %f); '; ",
        "  ExeSql := Format(voSql_InsertStaff, [ID, QuotedStr(Name), Pay]);");
}

inline LineList StaffUpdateLines()
{
    return ChangeFunctionLines(
        "function TForm1.UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Single): Boolean;",
        "  voSql_UpdateStaff = 'update Staff set ID= %d, Name= %s, Pay= %f where ID =  %s ; '; ",
        "  ExeSql := Format(voSql_UpdateStaff, [ID, QuotedStr(Name), Pay, QuotedStr(SID)]);");
}

inline LineList StaffDelLines()
{
    return ChangeFunctionLines("function TForm1.DelStaff(const SID: string): Boolean;",
                               "  voSql_DelStaff = 'delete  from Staff where ID = %s; '; ",
                               "  ExeSql := Format(voSql_DelStaff, [QuotedStr(SID)]);");
}

inline LineList StaffPrivateFuncs()
{
    return {
        "    procedure ShowStaff(const SID: string);",
        "    function InsertStaff(const ID: Integer; Name: string; Pay: Single): Boolean;",
        "    function UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Single): Boolean;",
        "    function DelStaff(const SID: string): Boolean;",
    };
}

inline LineList Joined(std::initializer_list<LineList> parts)
{
    LineList all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace scribant::testing
