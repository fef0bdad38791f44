#pragma once

// The expected methods for the Staff table (ID int, Name varchar, Pay float;
// key ID) of form Form1 through query qry1 and connection con1, read from the
// golden Staff project.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SessionState.h"
#include "dataaccess/MethodModel.h"
#include "dataaccess/FormScope.h"
#include "dataaccess/TableCode.h"
#include "tests/support/TempDir.h"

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

inline TableCode StaffCode() { return CodeFor("Staff", {StaffColumns(), {"ID"}}); }

// A method writer run as the data-access stage runs it: with its method of
// the table's model.
template <typename Writer>
void Gen(Writer writer, MethodKind kind, FragmentBuffers& buffers, const MethodTarget& target)
{
    const TableMethods methods = ModelMethods(target.table);
    writer(buffers, target, *methods.Find(kind));
}

// The values the table's insert writes.
inline std::vector<StatementValue> WrittenBy(const TableCode& table)
{
    return ModelMethods(table).Find(MethodKind::Insert)->written;
}

// The lines of the golden Staff unit (tests/generated/golden/Staff/Unit1.pas),
// without their CR LF: the one place the Staff methods are written out.
inline const LineList& GoldenUnitLines()
{
    static const LineList lines = [] {
        const char* root = std::getenv("SCRIBANT_SOURCE_DIR");
        if (!root) throw std::runtime_error("SCRIBANT_SOURCE_DIR names no source directory");
        const std::string text = ReadFile(std::string(root) + "/tests/generated/golden/Staff/Unit1.pas");
        LineList split;
        for (size_t pos = 0; pos < text.size();) {
            const size_t end = text.find("\r\n", pos);
            split.push_back(text.substr(pos, end - pos));
            pos = end == std::string::npos ? text.size() : end + 2;
        }
        return split;
    }();
    return lines;
}

// The golden lines from the first that starts with `first` to the one that is
// `last`, then `after` more.
inline LineList GoldenLines(std::string_view first, std::string_view last, size_t after = 0)
{
    const LineList& lines = GoldenUnitLines();
    auto begin = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(first); });
    auto end = std::find(begin, lines.end(), last);
    if (end == lines.end()) throw std::runtime_error("the golden unit has no " + std::string(first));
    return LineList(begin, end + 1 + static_cast<std::ptrdiff_t>(after));
}

// A method's implementation in the golden unit: its head to its "end;" and
// the blank line after it.
inline LineList GoldenMethod(std::string_view head) { return GoldenLines(head, "end;", 1); }

inline LineList StaffShowLines() { return GoldenMethod("procedure TForm1.ShowStaff("); }

// An insert, update or delete function: its head, statement constant and
// Format call around the body the three share; update and delete report
// whether a row was touched.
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
        statement.find("insert into") == std::string::npos ? "      Result := ExecSql <> 0;" : "      ExecSql;",
        "    end;",
        "    " + connection + ".CommitTrans; ",
        "  except ",
        "    if " + connection + ".InTransaction then",
        "    try",
        "      " + connection + ".RollbackTrans; ",
        "    except",
        "      { the first error is the one to report }",
        "    end;",
        "    raise;",
        "  end; ",
        "end;",
        "",
    };
}

inline LineList StaffInsertLines() { return GoldenMethod("function TForm1.InsertStaff("); }
inline LineList StaffUpdateLines() { return GoldenMethod("function TForm1.UpdateStaff("); }
inline LineList StaffDelLines() { return GoldenMethod("function TForm1.DelStaff("); }
// The helpers of Staff's float column: SqlFloat writes it, FloatShown shows it.
inline LineList FloatHelperLines()
{
    LineList lines = GoldenMethod("function TForm1.SqlFloat(");
    LineList shown = GoldenMethod("function TForm1.FloatShown(");
    lines.insert(lines.end(), shown.begin(), shown.end());
    return lines;
}

// The private declarations of the golden unit: the methods' heads.
inline LineList StaffPrivateFuncs()
{
    LineList heads = GoldenLines("    { Private declarations }", "  public");
    return LineList(heads.begin() + 1, heads.end() - 1);
}

inline LineList Joined(std::initializer_list<LineList> parts)
{
    LineList all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace scribant::testing
