#include "dataaccess/ShowProc.h"

#include <gtest/gtest.h>

#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;
using testing::StaffColumns;

TEST(ShowProc, StaffGolden)
{
    FragmentBuffers b;
    GenShowProc(b, "Form1", "Staff", "ID", "qry1", StaffColumns(), 1);
    EXPECT_EQ(b.PrivateFuncs, LineList{"    procedure ShowStaff(const SID: string);"});
    EXPECT_EQ(b.FormFuncs, testing::StaffShowLines());
    EXPECT_EQ(b.ControlDecls, (LineList{"    lbl1: TLabel;", "    edtID: TEdit;", "    lbl2: TLabel;",
                                        "    edtName: TEdit;", "    lbl3: TLabel;", "    edtPay: TEdit;"}));
    EXPECT_EQ(b.ControlDfm, (LineList{
                                "  object lbl1: TLabel",
                                "    Left = 80 ",
                                "    Top = 20 ",
                                "    Width = 50 ",
                                "    Height = 13 ",
                                "    Caption = 'ID' ",
                                "  end ",
                                "  object edtID: TEdit",
                                "    Left = 180 ",
                                "    Top = 20 ",
                                "    Width = 121 ",
                                "    Height = 21 ",
                                "    Text = 'edtID' ",
                                "  end ",
                                "  object lbl2: TLabel",
                                "    Left = 80 ",
                                "    Top = 40 ",
                                "    Width = 50 ",
                                "    Height = 13 ",
                                "    Caption = 'Name' ",
                                "  end ",
                                "  object edtName: TEdit",
                                "    Left = 180 ",
                                "    Top = 40 ",
                                "    Width = 121 ",
                                "    Height = 21 ",
                                "    Text = 'edtName' ",
                                "  end ",
                                "  object lbl3: TLabel",
                                "    Left = 80 ",
                                "    Top = 60 ",
                                "    Width = 50 ",
                                "    Height = 13 ",
                                "    Caption = 'Pay' ",
                                "  end ",
                                "  object edtPay: TEdit",
                                "    Left = 180 ",
                                "    Top = 60 ",
                                "    Width = 121 ",
                                "    Height = 21 ",
                                "    Text = 'edtPay' ",
                                "  end ",
                            }));
}

TEST(ShowProc, LabelsFollowThoseAlreadyPlacedWhilePositionsFollowTheColumn)
{
    FragmentBuffers b;
    b.ControlDecls = {"    lbl1: TLabel;", "    lbl2: TLabel;"};
    GenShowProc(b, "Form1", "Staff", "ID", "qry1", {{"ID", "int"}, {"Name", "varchar"}}, 3);
    EXPECT_EQ(b.ControlDecls, (LineList{"    lbl1: TLabel;", "    lbl2: TLabel;", "    lbl3: TLabel;",
                                        "    edtID: TEdit;", "    lbl4: TLabel;", "    edtName: TEdit;"}));
    EXPECT_EQ(b.ControlDfm[0], "  object lbl3: TLabel");
    EXPECT_EQ(b.ControlDfm[2], "    Top = 20 ");
    EXPECT_EQ(b.ControlDfm[14], "  object lbl4: TLabel");
    EXPECT_EQ(b.ControlDfm[16], "    Top = 40 ");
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
         {"      edta?b.Text :=  FieldByName('a?b').AsString; // in?t",
          "      edt?.Text :=  FieldByName('?').AsString; // ?"}},
        {"Chinese name", {{Cp("姓名"), "nvarchar"}},
         {Cp("      edt姓名.Text :=  FieldByName('姓名').AsString; // nvarchar")}},
        {"directive-like name", {{"%s", "%d"}}, {"      edt%s.Text :=  FieldByName('%s').AsString; // %d"}},
    };
    for (const auto& c : cases) {
        FragmentBuffers b;
        GenShowProc(b, "F", "T", "K", "q", c.columns, 1);
        const LineList& f = b.FormFuncs;
        ASSERT_EQ(f.size(), 19 + c.body.size()) << c.name;
        EXPECT_EQ(f[14], "    begin") << c.name;
        EXPECT_EQ(LineList(f.begin() + 15, f.end() - 4), c.body) << c.name;
        EXPECT_EQ(LineList(f.end() - 4, f.end()), (LineList{"    end;", "  end;", "end;", ""})) << c.name;
        EXPECT_EQ(b.ControlDecls.size(), 2 * c.columns.size()) << c.name;
    }
}

TEST(ShowProc, NamesWithQuestionMarksAndChineseStayWhole)
{
    FragmentBuffers b;
    b.FormFuncs = {"before"};
    GenShowProc(b, Cp("窗体"), "S?t", "K?", "q?1", {{Cp("姓名"), "char"}}, 1);
    EXPECT_EQ(b.PrivateFuncs, LineList{"    procedure ShowS?t(const SID: string);"});
    EXPECT_EQ(LineList(b.FormFuncs.begin(), b.FormFuncs.begin() + 9),
              (LineList{"before", Cp("procedure T窗体.ShowS?t(const SID: string);"), "const",
                        "  voSql_ShowS?t = 'select top 1 * from S?t where K? = %s; '; ", "var",
                        "  ExeSql: string; ", "begin", "  ExeSql := Format(voSql_ShowS?t, [QuotedStr(SID)]);",
                        "  with q?1 do"}));
    EXPECT_EQ(b.ControlDecls, (LineList{"    lbl1: TLabel;", Cp("    edt姓名: TEdit;")}));
    EXPECT_EQ(b.ControlDfm[5], "    Caption = #22995#21517 ");
    EXPECT_EQ(b.ControlDfm[12], "    Text = 'edt'#22995#21517 ");
}

}  // namespace
}  // namespace scribant
