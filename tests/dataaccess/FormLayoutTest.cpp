#include "dataaccess/FormLayout.h"

#include <gtest/gtest.h>

#include "dataaccess/ColumnControls.h"
#include "fragments/ControlSet.h"
#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/FormLayoutCheck.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::CodeFor;
using testing::Cp;

TableCode Wide(size_t columns, const std::string& longName = {})
{
    std::vector<Column> list;
    for (size_t i = 1; i <= columns; ++i) list.push_back({"Column" + std::to_string(i), "int"});
    if (!longName.empty()) list.back().name = longName;
    return CodeFor("Wide", {list, {"Column1"}});
}

// Every box of the layout against every other, and the rows against the
// height a 1024 x 768 screen shows.
void ExpectHoldsItsControls(const FormLayout& layout, const ControlBox& controlSet, const char* what)
{
    std::vector<ControlBox> boxes{controlSet};
    for (const FormLayout::Row& row : layout.rows) boxes.insert(boxes.end(), {row.label, row.edit});
    boxes.insert(boxes.end(), layout.buttons.begin(), layout.buttons.end());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_LE(boxes[i].Right() + kFormMargin, layout.clientWidth) << what << " box " << i;
        EXPECT_LE(boxes[i].Bottom() + kFormMargin, layout.clientHeight) << what << " box " << i;
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << what << " " << i << " " << j;
    }
    for (const FormLayout::Row& row : layout.rows) EXPECT_LE(row.edit.Bottom(), kMaxRowsBottom) << what;
}

TEST(ColumnControls, StaffRowsWithTheirLabelsNumberedAfterThosePlaced)
{
    FragmentBuffers b;
    const TableCode staff = testing::StaffCode();
    const FormLayout layout = LayOutForm(PlacedComponents{}, &staff, 0, OutputProfile::Delphi7);
    PlaceColumnControls(b, staff, layout, 3, EditText::Name, OutputProfile::Delphi7);
    EXPECT_EQ(b.ControlDecls, (LineList{"    lbl3: TLabel;", "    edtID: TEdit;", "    lbl4: TLabel;",
                                        "    edtName: TEdit;", "    lbl5: TLabel;", "    edtPay: TEdit;"}));
    EXPECT_EQ(LineList(b.ControlDfm.begin(), b.ControlDfm.begin() + 14),
              (LineList{"  object lbl3: TLabel", "    Left = 80 ", "    Top = 20 ", "    Width = 50 ",
                        "    Height = 13 ", "    Caption = 'ID' ", "  end ", "  object edtID: TEdit",
                        "    Left = 180 ", "    Top = 20 ", "    Width = 121 ", "    Height = 21 ",
                        "    Text = 'edtID' ", "  end "}));
    EXPECT_EQ(b.ControlDfm[16], "    Top = 44 ");
    EXPECT_EQ(b.ControlDfm[30], "    Top = 68 ");
}

// Edits that start empty carry no Text, as the form designer writes them;
// a renamed column keeps its real name in the caption and a comment.
TEST(ColumnControls, EmptyEditsAndRenamedColumns)
{
    const TableCode table = CodeFor("T", {{{Cp("姓名"), "char"}}, {Cp("姓名")}});
    for (const OutputProfile profile : {OutputProfile::Delphi7, OutputProfile::Lazarus}) {
        FragmentBuffers b;
        PlaceColumnControls(b, table, LayOutForm(PlacedComponents{}, &table, 0, profile), 1, EditText::Empty, profile);
        EXPECT_EQ(b.ControlDecls, (LineList{"    lbl1: TLabel;", Cp("    edtXingMing: TEdit; { 姓名 }")}));
        const std::string blank = profile == OutputProfile::Lazarus ? "" : " ";
        EXPECT_EQ(b.ControlDfm[5], "    Caption = #22995#21517" + blank);
        EXPECT_EQ(b.ControlDfm[12], "  end" + blank) << "no Text line";
    }
}

// Past the height a 1024 x 768 screen shows, the rows go on in a further
// pair column, whose edits stand clear of its widest caption; the buttons
// stand right of the last column, from the first row down.
TEST(FormLayout, WideTablesContinueInFurtherPairColumns)
{
    const std::string longName(30, 'N');
    for (const OutputProfile profile : {OutputProfile::Delphi7, OutputProfile::Lazarus}) {
        const TableCode table = Wide(60, longName);
        const FormLayout layout = LayOutForm(PlacedComponents{}, &table, 5, profile);
        ASSERT_EQ(layout.rows.size(), 60u);
        ExpectHoldsItsControls(layout, {}, "60 columns");
        EXPECT_GT(layout.rows.back().edit.left, layout.rows.front().edit.left) << "a further column";
        EXPECT_GE(layout.rows.back().edit.left, layout.rows.back().label.left + CaptionWidth(longName, profile));
        EXPECT_EQ(layout.buttons.front().top, layout.rows.front().edit.top);
        EXPECT_GT(layout.buttons.front().left, layout.rows.back().edit.Right());
    }
}

// Rows go below a control set that leaves room for them, beside one that
// does not.
TEST(FormLayout, RowsGoBelowTheControlSetOrBesideATallOne)
{
    ControlSetInputs few;
    few.seTLabelNum = 2;
    few.seTEditNum = 2;
    few.seTButtonNum = 1;
    ControlSetInputs tall = few;
    tall.seTLabelNum = 40;
    const TableCode table = Wide(8);
    for (const OutputProfile profile : {OutputProfile::Delphi7, OutputProfile::Lazarus}) {
        const PlacedComponents below(few, profile), beside(tall, profile);
        const FormLayout under = LayOutForm(below, &table, 5, profile);
        ExpectHoldsItsControls(under, below.Extent(), "few");
        EXPECT_GT(under.rows.front().label.top, below.Extent().Bottom());
        const FormLayout aside = LayOutForm(beside, &table, 5, profile);
        ExpectHoldsItsControls(aside, beside.Extent(), "tall");
        EXPECT_GT(aside.rows.front().label.left, beside.Extent().Right());
        EXPECT_GE(aside.clientHeight, beside.Extent().Bottom() + kFormMargin);
    }
}

// The check itself: a control set's edit standing on a column's edit, a
// label whose caption runs under the next control, and a row below the
// form's edge are each named.
TEST(FormLayoutCheck, NamesOverlapsAndControlsOutsideTheForm)
{
    const std::string form =
        "object Form1: TForm1\r\n  Width = 320\r\n  Height = 110\r\n"
        "  object edtInfo1: TEdit\r\n    Left = 150 \r\n    Top = 30 \r\n    Width = 121 \r\n    Height = 21 \r\n  end \r\n"
        "  object edtID: TEdit\r\n    Left = 180 \r\n    Top = 20 \r\n    Width = 121 \r\n    Height = 21 \r\n  end \r\n"
        "  object lbl1: TLabel\r\n    Left = 10 \r\n    Top = 60 \r\n    Width = 50 \r\n    Height = 13 \r\n"
        "    Caption = 'A caption of thirty characters' \r\n  end \r\n"
        "  object btn1: TButton\r\n    Left = 100 \r\n    Top = 60 \r\n    Width = 75 \r\n    Height = 25 \r\n  end \r\n"
        "end\r\n";
    EXPECT_EQ(testing::FormLayoutFaults(form, OutputProfile::Delphi7),
              "btn1 (100, 60, 75 x 25) lies outside the client area 312 x 76\n"
              "lbl1 overlaps btn1\n"
              "edtInfo1 overlaps edtID\n");
}

}  // namespace
}  // namespace scribant
