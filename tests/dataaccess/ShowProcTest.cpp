#include "dataaccess/ShowProc.h"

#include <gtest/gtest.h>

#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::CodeFor;
using testing::Cp;

TEST(ShowProc, StaffGolden)
{
    FragmentBuffers b;
    const TableCode staff = testing::StaffCode();
    testing::Gen(GenShowProc, MethodKind::Show, b, {"TForm1", "qry1", "con1", staff});
    EXPECT_EQ(b.PrivateFuncs, LineList{"    procedure ShowStaff(const SID: string);"});
    EXPECT_EQ(b.FormFuncs, testing::StaffShowLines());
    EXPECT_TRUE(b.ControlDecls.empty()) << "the form layout places the controls";
    EXPECT_TRUE(b.ControlDfm.empty());
}

// The lines between "    begin" and "    end;" of the show method, one per column.
struct BodyCase {
    std::string name;
    std::vector<Column> columns;
    LineList body;
};

TEST(ShowProc, OneAssignmentLinePerColumn)
{
    const BodyCase cases[] = {
        {"no columns", {}, {}},
        {"question marks", {{"a?b", "in?t"}, {"?", "?"}},
         {"      edta_b.Text :=  FieldByName('a?b').AsString; // in?t",
          "      edt_.Text :=  FieldByName('?').AsString; // ?"}},
        {"Chinese name", {{Cp("姓名"), "nvarchar"}},
         {Cp("      edtXingMing.Text :=  FieldByName('姓名').AsString; // nvarchar")}},
        {"directive-like name", {{"%s", "%d"}}, {"      edt_s.Text :=  FieldByName('%s').AsString; // %d"}},
        {"apostrophe", {{"O'Brien", "int"}}, {"      edtO_Brien.Text :=  FieldByName('O''Brien').AsString; // int"}},
    };
    for (const auto& c : cases) {
        FragmentBuffers b;
        const TableCode table = CodeFor("T", {c.columns, {"K"}}, "q");
        testing::Gen(GenShowProc, MethodKind::Show, b, {"F", "q", "c", table});
        const LineBuffer& f = b.FormFuncs;
        ASSERT_EQ(f.size(), 19 + c.body.size()) << c.name;
        EXPECT_EQ(f[14], "    begin") << c.name;
        EXPECT_EQ(LineList(f.begin() + 15, f.end() - 4), c.body) << c.name;
        EXPECT_EQ(LineList(f.end() - 4, f.end()), (LineList{"    end;", "  end;", "end;", ""})) << c.name;
    }
}

// Names that are not identifiers are spelled as identifiers, with the real
// name in a comment; the SQL names the real table and key, bracketed.
// Each value reaches its edit in a form its handler and method carry back
// whole: the server writes dates, exact numbers, bits and ids as text
// (dates in ISO 8601 with a T, which every date order reads alike), a float
// keeps every digit, and both kinds of number take the user's separator.
TEST(ShowProc, EachTypeIsShownInAFormThatWritesBackTheSame)
{
    struct Case {
        const char* type;
        const char* selected;  // in the select list
        const char* shown;     // what the edit is given
    } cases[] = {
        {"int", "V", "FieldByName('V').AsString"},
        {"nvarchar", "V", "FieldByName('V').AsString"},
        {"float", "V", "FloatShown(FieldByName('V'))"},
        {"datetime", "convert(nvarchar(30), V, 126) as V", "FieldByName('V').AsString"},
        {"smalldatetime", "convert(nvarchar(30), V, 126) as V", "FieldByName('V').AsString"},
        {"datetime2", "convert(nvarchar(40), V, 126) as V", "FieldByName('V').AsString"},
        {"money", "convert(nvarchar(40), convert(decimal(19, 4), V)) as V", "DecimalShown(FieldByName('V'))"},
        {"decimal", "convert(nvarchar(50), V) as V", "DecimalShown(FieldByName('V'))"},
        {"bit", "convert(nvarchar(1), V) as V", "FieldByName('V').AsString"},
        {"uniqueidentifier", "convert(nvarchar(36), V) as V", "FieldByName('V').AsString"},
        {"xml", "convert(nvarchar(max), V) as V", "FieldByName('V').AsString"},
        {"varbinary", "V", "BinaryText(FieldByName('V'))"},
    };
    for (const Case& c : cases) {
        const TableCode table = testing::CodeFor("T", {{{"K", "int"}, {"V", c.type}}, {"K"}});
        FragmentBuffers b;
        testing::Gen(GenShowProc, MethodKind::Show, b, {"TForm1", "qry1", "con1", table});
        const std::string list = std::string(c.selected) == "V" ? "*" : std::string("K, ") + c.selected;
        EXPECT_EQ(b.FormFuncs[2], "  voSql_ShowT = 'select top 1 " + list + " from T where K = %s; '; ") << c.type;
        EXPECT_EQ(b.FormFuncs[16], "      edtV.Text :=  " + std::string(c.shown) + "; // " + c.type) << c.type;
    }
}

TEST(ShowProc, AwkwardNamesBecomeIdentifiersAndBracketedSql)
{
    FragmentBuffers b;
    b.FormFuncs = {"before"};
    const TableCode table = CodeFor("S?t", {{{Cp("姓名"), "char"}}, {Cp("姓名")}}, "q1");
    const std::string form = Cp("T窗体");
    testing::Gen(GenShowProc, MethodKind::Show, b, {form, "q1", "c1", table});
    EXPECT_EQ(b.PrivateFuncs, LineList{"    procedure ShowS_t(const SID: string); { S?t }"});
    EXPECT_EQ(LineList(b.FormFuncs.begin(), b.FormFuncs.begin() + 9),
              (LineList{"before", Cp("procedure T窗体.ShowS_t(const SID: string);"), "const",
                        Cp("  voSql_ShowS_t = 'select top 1 * from [S?t] where [姓名] = %s; '; "), "var",
                        "  ExeSql: string; ", "begin", "  ExeSql := Format(voSql_ShowS_t, [QuotedStr(SID)]);",
                        "  with q1 do"}));
}

}  // namespace
}  // namespace scribant
