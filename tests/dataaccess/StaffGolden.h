#pragma once

// The expected methods for the Staff table (ID int, Name varchar, Pay float;
// key ID) of form Form1 through query qry1 and connection con1.

#include <string>
#include <vector>

#include "core/SessionState.h"
#include "dataaccess/FormScope.h"
#include "dataaccess/TableCode.h"

namespace scribant::testing {

inline std::vector<Column> StaffColumns() { return {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}; }

// A table named as the data-access stage names it, on a form with no other
// components.
inline TableCode CodeFor(std::string_view tableName, const TableColumns& table, std::string_view query = "qry1",
                         std::string_view connection = "con1")
{
    static const PlacedComponents none;
    FormScope scope(none);
    for (const std::string_view name : {query, connection, kSqlFloatMethod}) scope.Reserve(name);
    return NameTable(tableName, table, scope, query, connection);
}

inline TableCode StaffCode() { return CodeFor("Staff", {StaffColumns(), "ID"}); }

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
        "function TForm1.InsertStaff(const ID: Integer; Name: string; Pay: Double): Boolean;",
        "  voSql_InsertStaff = 'insert into Staff(ID, Name, Pay) values( %d,  %s,  %s); '; ",
        "  ExeSql := Format(voSql_InsertStaff, [ID, QuotedStr(Name), SqlFloat(Pay)]);");
}

inline LineList StaffUpdateLines()
{
    return ChangeFunctionLines(
        "function TForm1.UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Double): Boolean;",
        "  voSql_UpdateStaff = 'update Staff set ID= %d, Name= %s, Pay= %s where ID =  %s ; '; ",
        "  ExeSql := Format(voSql_UpdateStaff, [ID, QuotedStr(Name), SqlFloat(Pay), QuotedStr(SID)]);");
}

inline LineList StaffDelLines()
{
    return ChangeFunctionLines("function TForm1.DelStaff(const SID: string): Boolean;",
                               "  voSql_DelStaff = 'delete  from Staff where ID = %s; '; ",
                               "  ExeSql := Format(voSql_DelStaff, [QuotedStr(SID)]);");
}

// The helper that writes a float column's values.
inline LineList SqlFloatLines(const std::string& formName = "Form1")
{
    return {
        "function T" + formName + ".SqlFloat(const Value: Double): string;",
        "var",
        "  Back: Double;",
        "begin",
        "  Result := FloatToStrF(Value, ffGeneral, 15, 0);",
        "  Back := StrToFloat(Result);",
        "  if Back <> Value then",
        "    Result := FloatToStrF(Value, ffGeneral, 17, 0);",
        "  Result := StringReplace(Result, DecimalSeparator, '.', []);",
        "end;",
        "",
    };
}

inline LineList StaffPrivateFuncs()
{
    return {
        "    procedure ShowStaff(const SID: string);",
        "    function InsertStaff(const ID: Integer; Name: string; Pay: Double): Boolean;",
        "    function UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Double): Boolean;",
        "    function DelStaff(const SID: string): Boolean;",
        "    function SqlFloat(const Value: Double): string;",
    };
}

inline LineList Joined(std::initializer_list<LineList> parts)
{
    LineList all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace scribant::testing
