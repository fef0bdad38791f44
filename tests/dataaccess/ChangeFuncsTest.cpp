#include "dataaccess/ChangeFuncs.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::ChangeFunctionLines;
using testing::Cp;

struct FuncCase {
    std::string name;
    std::function<void(FragmentBuffers&)> gen;
    LineList privateFuncs;
    LineList formFuncs;
};

void ExpectFunc(const FuncCase& c)
{
    FragmentBuffers b;
    c.gen(b);
    EXPECT_EQ(b.PrivateFuncs, c.privateFuncs) << c.name;
    EXPECT_EQ(b.FormFuncs, c.formFuncs) << c.name;
    EXPECT_TRUE(b.ControlDecls.empty() && b.ControlDfm.empty()) << c.name;
}

TEST(ChangeFuncs, StaffGolden)
{
    const auto staff = testing::StaffColumns();
    const FuncCase cases[] = {
        {"insert", [&](FragmentBuffers& b) { GenInsertFunc(b, "Form1", "Staff", "qry1", "con1", staff); },
         {"    function InsertStaff(const ID: Integer; Name: string; Pay: Single): Boolean;"},
         testing::StaffInsertLines()},
        {"update", [&](FragmentBuffers& b) { GenUpdateFunc(b, "Form1", "Staff", "ID", "qry1", "con1", staff); },
         {"    function UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Single): Boolean;"},
         testing::StaffUpdateLines()},
        {"delete", [&](FragmentBuffers& b) { GenDelFunc(b, "Form1", "Staff", "ID", "qry1", "con1"); },
         {"    function DelStaff(const SID: string): Boolean;"},
         testing::StaffDelLines()},
    };
    for (const auto& c : cases) ExpectFunc(c);
}

TEST(ChangeFuncs, EmptyColumnListsAndKey)
{
    const FuncCase cases[] = {
        {"insert", [](FragmentBuffers& b) { GenInsertFunc(b, "Form1", "Staff", "qry1", "con1", {}); },
         {"    function InsertStaff(): Boolean;"},
         ChangeFunctionLines("function TForm1.InsertStaff(): Boolean;",
                             "  voSql_InsertStaff = 'insert into Staff() values(); '; ",
                             "  ExeSql := Format(voSql_InsertStaff, []);")},
        {"update", [](FragmentBuffers& b) { GenUpdateFunc(b, "Form1", "Staff", "", "qry1", "con1", {}); },
         {"    function UpdateStaff(const SID: string; ): Boolean;"},
         ChangeFunctionLines("function TForm1.UpdateStaff(const SID: string; ): Boolean;",
                             "  voSql_UpdateStaff = 'update Staff set  where  =  %s ; '; ",
                             "  ExeSql := Format(voSql_UpdateStaff, []);")},
        {"delete", [](FragmentBuffers& b) { GenDelFunc(b, "Form1", "Staff", "", "qry1", "con1"); },
         {"    function DelStaff(const SID: string): Boolean;"},
         ChangeFunctionLines("function TForm1.DelStaff(const SID: string): Boolean;",
                             "  voSql_DelStaff = 'delete  from Staff where  = %s; '; ",
                             "  ExeSql := Format(voSql_DelStaff, [QuotedStr(SID)]);")},
    };
    for (const auto& c : cases) ExpectFunc(c);
}

// "?" in any name is an ordinary character: every line stays whole.
TEST(ChangeFuncs, QuestionMarksAndChineseStayInTheirLines)
{
    const std::vector<Column> columns{{"a?b", "int"}, {Cp("姓名"), "n?char"}};
    const std::string form = Cp("窗体");
    struct Case {
        std::string name;
        std::function<void(FragmentBuffers&)> gen;
        std::string decl, head, statement, formatCall;
    } cases[] = {
        {"insert", [&](FragmentBuffers& b) { GenInsertFunc(b, form, "T?", "q?", "c?", columns); },
         Cp("    function InsertT?(const a?b: Integer; 姓名: string): Boolean;"),
         Cp("function T窗体.InsertT?(const a?b: Integer; 姓名: string): Boolean;"),
         Cp("  voSql_InsertT? = 'insert into T?(a?b, 姓名) values( %d,  %s); '; "),
         Cp("  ExeSql := Format(voSql_InsertT?, [a?b, QuotedStr(姓名)]);")},
        {"update", [&](FragmentBuffers& b) { GenUpdateFunc(b, form, "T?", "k?", "q?", "c?", columns); },
         Cp("    function UpdateT?(const SID: string; const a?b: Integer; 姓名: string): Boolean;"),
         Cp("function T窗体.UpdateT?(const SID: string; const a?b: Integer; 姓名: string): Boolean;"),
         Cp("  voSql_UpdateT? = 'update T? set a?b= %d, 姓名= %s where k? =  %s ; '; "),
         Cp("  ExeSql := Format(voSql_UpdateT?, [a?b, QuotedStr(姓名), QuotedStr(SID)]);")},
        {"delete", [&](FragmentBuffers& b) { GenDelFunc(b, form, "T?", "k?", "q?", "c?"); },
         "    function DelT?(const SID: string): Boolean;", Cp("function T窗体.DelT?(const SID: string): Boolean;"),
         "  voSql_DelT? = 'delete  from T? where k? = %s; '; ", "  ExeSql := Format(voSql_DelT?, [QuotedStr(SID)]);"},
    };
    for (const auto& c : cases) {
        FragmentBuffers b;
        c.gen(b);
        EXPECT_EQ(b.PrivateFuncs, LineList{c.decl}) << c.name;
        EXPECT_EQ(b.FormFuncs, ChangeFunctionLines(c.head, c.statement, c.formatCall, "q?", "c?")) << c.name;
    }
}

TEST(ChangeFuncs, AppendAfterWhatTheBuffersHold)
{
    FragmentBuffers b;
    b.PrivateFuncs = {"p"};
    b.FormFuncs = {"f"};
    GenDelFunc(b, "Form1", "Staff", "ID", "qry1", "con1");
    EXPECT_EQ(b.PrivateFuncs, (LineList{"p", "    function DelStaff(const SID: string): Boolean;"}));
    EXPECT_EQ(b.FormFuncs, testing::Joined({{"f"}, testing::StaffDelLines()}));
}

}  // namespace
}  // namespace scribant
