/*
 * Checks how a set of counts, positions and texts becomes a whole group of form controls.
 * ControlSetInputs goes through GenControlSet or actCtrlsSetExecute, which fill the declaration
 * and object buffers and return a result whose Labels() tells how many labels were placed. The
 * expected order is labels, edits, buttons, connections, queries, with numbers starting at 1
 * within a kind. Separate tests cover trimming, placement, the connection that queries refer to,
 * and special characters in the texts.
 */
#include "fragments/ControlSet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

// Sets only the counts, so the positions and texts in the test below come from the defaults of
// ControlSetInputs.
ControlSetInputs ExampleInputs()
{
    ControlSetInputs inputs;
    inputs.seTLabelNum = 2;
    inputs.seTEditNum = 1;
    inputs.seTButtonNum = 1;
    inputs.seTAdoConNum = 1;
    inputs.seTAdoQryNum = 1;
    return inputs;
}

TEST(ControlSet, ExampleWithDefaultTexts)
{
    FragmentBuffers buffers;
    EXPECT_EQ(actCtrlsSetExecute(buffers, ExampleInputs()).Labels(), 2);
    EXPECT_EQ(buffers.ControlDecls,
              (LineList{"    lbl1: TLabel;", "    lbl2: TLabel;", "    edtInfo1: TEdit;", "    btnSet1: TButton;",
                        "    con1: TADOConnection;", "    qry1: TADOQuery;"}));
    // The two labels share Left 50 and sit at Top 30 and 60, and the edit stands beside the first
    // label at Left 150. The button's default caption is Chinese, so it appears as two character
    // codes followed by its number in quotes.
    EXPECT_EQ(buffers.ControlDfm, (LineList{
                                      "  object lbl1: TLabel",
                                      "    Left = 50 ",
                                      "    Top = 30 ",
                                      "    Width = 50 ",
                                      "    Height = 13 ",
                                      "    Caption = 'Param1' ",
                                      "  end ",
                                      "  object lbl2: TLabel",
                                      "    Left = 50 ",
                                      "    Top = 60 ",
                                      "    Width = 50 ",
                                      "    Height = 13 ",
                                      "    Caption = 'Param2' ",
                                      "  end ",
                                      "  object edtInfo1: TEdit",
                                      "    Left = 150 ",
                                      "    Top = 30 ",
                                      "    Width = 121 ",
                                      "    Height = 21 ",
                                      "    Text = 'edtInfo1' ",
                                      "  end ",
                                      "  object btnSet1: TButton",
                                      "    Left = 400 ",
                                      "    Top = 25 ",
                                      "    Width = 75 ",
                                      "    Height = 25 ",
                                      "    Caption = #35774#32622'1' ",
                                      "  end ",
                                      "  object con1: TADOConnection",
                                      "    Left = 30 ",
                                      "    Top = 10 ",
                                      "  end ",
                                      "",
                                      "  object qry1: TADOQuery",
                                      "    Connection = con1",
                                      "    Parameters = <> ",
                                      "    Left = 30 ",
                                      "    Top = 30 ",
                                      "  end ",
                                  }));
    // The controls bring no code with them, so both function buffers stay empty.
    for (const LineBuffer* other : {&buffers.PrivateFuncs, &buffers.FormFuncs}) EXPECT_TRUE(other->empty());
}

TEST(ControlSet, TrimmedTextsKeepTheNumbersAndTrimEveryText)
{
    // The values are given by position, so the order of the fields in ControlSetInputs matters
    // here. Eight different numbers and six different texts make a swapped or lost field visible.
    // The blanks around the texts include a tab and a line break, not just spaces.
    ControlSetInputs inputs{1, 2, 3, 4, 5, 6, 7, 8, " Cap ", "\tE ", " B", Cp(" 保存 "), " C\r\n", " Q "};
    const ControlSetInputs t = TrimmedTexts(inputs);
    EXPECT_EQ((std::vector<int>{t.seTLabelNum, t.seTEditNum, t.seTButtonNum, t.seTAdoConNum, t.seTAdoQryNum, t.seLeft,
                                t.seTop, t.seTEditLeftAdd}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ((std::vector<std::string>{t.edtLabelCaption, t.edtEdtAppend, t.edtBtnAppend, t.edtBtnCaption,
                                        t.edtAdoConName, t.edtAdoQryName}),
              (std::vector<std::string>{"Cap", "E", "B", Cp("保存"), "C", "Q"}));
    // Inner blanks and the full-width space stay.
    inputs.edtLabelCaption = Cp(" a b　");
    EXPECT_EQ(TrimmedTexts(inputs).edtLabelCaption, Cp("a b　"));
}

// The declarations name every component and carry no position, so the
// positions are checked on the object blocks' Left and Top lines.
struct PlacementCase {
    std::string kind;
    ControlSetInputs inputs;
    LineList decls;
    LineList leftTop;  // the Left and Top lines of every object, in order
};

// Keeps only the position lines of the object blocks, in their original order, so a placement case
// need not spell out sizes and captions.
LineList LeftTopLines(const LineBuffer& dfm)
{
    LineList lines;
    for (const auto& line : dfm)
        if (line.starts_with("    Left = ") || line.starts_with("    Top = ")) lines.emplace_back(line);
    return lines;
}

TEST(ControlSet, EachKindIsNumberedFromOneAndPlacedByItsOwnRule)
{
    // Starts from inputs with all counts at zero and sets the one chosen through the member
    // pointer, so a case places a single kind. Left 11, Top 20 and the edit offset 5 differ from
    // one another, which shows which input a coordinate came from.
    auto only = [](int ControlSetInputs::*count, int n) {
        ControlSetInputs o{0, 0, 0, 0, 0, 11, 20, 5, "L", "E", "B", "C", "Con", "Q"};
        o.*count = n;
        return o;
    };
    // A label's Top is its number times the Top input: 20, 40, 60. Edits use the same rows but add
    // the offset to Left, 11 + 5 = 16. Buttons ignore these inputs and stand at Left 400 with Top
    // 25 times their number. Connections and queries run to the right instead, at Left 30 and 60,
    // with Top fixed at 10 and 30. Negative counts place nothing, just as zero does.
    const PlacementCase cases[] = {
        {"labels", only(&ControlSetInputs::seTLabelNum, 3),
         {"    lbl1: TLabel;", "    lbl2: TLabel;", "    lbl3: TLabel;"},
         {"    Left = 11 ", "    Top = 20 ", "    Left = 11 ", "    Top = 40 ", "    Left = 11 ", "    Top = 60 "}},
        {"edits", only(&ControlSetInputs::seTEditNum, 2),
         {"    edtE1: TEdit;", "    edtE2: TEdit;"},
         {"    Left = 16 ", "    Top = 20 ", "    Left = 16 ", "    Top = 40 "}},
        {"buttons", only(&ControlSetInputs::seTButtonNum, 2),
         {"    btnB1: TButton;", "    btnB2: TButton;"},
         {"    Left = 400 ", "    Top = 25 ", "    Left = 400 ", "    Top = 50 "}},
        {"connections", only(&ControlSetInputs::seTAdoConNum, 2),
         {"    conCon1: TADOConnection;", "    conCon2: TADOConnection;"},
         {"    Left = 30 ", "    Top = 10 ", "    Left = 60 ", "    Top = 10 "}},
        {"queries", only(&ControlSetInputs::seTAdoQryNum, 2),
         {"    qryQ1: TADOQuery;", "    qryQ2: TADOQuery;"},
         {"    Left = 30 ", "    Top = 30 ", "    Left = 60 ", "    Top = 30 "}},
        {"negative counts", ControlSetInputs{-1, -2, -3, -4, -5, 0, 0, 0, "", "", "", "", "", ""}, {}, {}},
    };
    for (const auto& c : cases) {
        FragmentBuffers buffers;
        GenControlSet(buffers, c.inputs);
        EXPECT_EQ(buffers.ControlDecls, c.decls) << c.kind;
        EXPECT_EQ(LeftTopLines(buffers.ControlDfm), c.leftTop) << c.kind;
    }
}

TEST(ControlSet, ReturnsTheNumberOfLabelsPlaced)
{
    FragmentBuffers buffers;
    // The result counts labels really placed, so a request for -3 reports 0 and not the negative
    // input.
    const std::pair<int, int> cases[] = {{0, 0}, {4, 4}, {-3, 0}};
    for (auto [count, placed] : cases) {
        ControlSetInputs o;
        o.seTLabelNum = count;
        EXPECT_EQ(GenControlSet(buffers, o).Labels(), placed) << count;
    }
}

TEST(ControlSet, EveryQueryUsesTheFirstConnectionEvenWhenNoneIsPlaced)
{
    ControlSetInputs o;
    o.seTAdoQryNum = 2;
    o.edtAdoConName = "Main";
    FragmentBuffers buffers;
    GenControlSet(buffers, o);
    // Both queries name conMain1, the name that the first connection would have, although the
    // inputs ask for no connection. A query numbered 2 does not switch to conMain2.
    EXPECT_EQ(std::count(buffers.ControlDfm.begin(), buffers.ControlDfm.end(), "    Connection = conMain1"), 2);
    // Index 0 is the empty line that opens the query's block, so the object line comes second.
    EXPECT_EQ(buffers.ControlDfm[1], "  object qry1: TADOQuery");  // an empty query suffix: the number alone
}

TEST(ControlSet, QuestionMarksApostrophesAndChineseInTheTexts)
{
    ControlSetInputs inputs;
    inputs.seTLabelNum = 1;
    inputs.seTEditNum = 1;
    inputs.seTButtonNum = 1;
    inputs.edtLabelCaption = "Who's?";
    inputs.edtEdtAppend = "a'?";
    inputs.edtBtnAppend = Cp("存");
    inputs.edtBtnCaption = Cp("保存?");
    FragmentBuffers buffers;
    actCtrlsSetExecute(buffers, inputs);
    EXPECT_EQ(buffers.ControlDecls,
              (LineList{"    lbl1: TLabel;", "    edta'?1: TEdit;", Cp("    btn存1: TButton;")}));
    const LineBuffer& dfm = buffers.ControlDfm;
    // The blocks start at indexes 0, 7 and 14, and the checks below rely on that. The caption or
    // text is the sixth line of a block, hence 5, 12 and 19. ASSERT stops the test before a
    // shorter buffer could be indexed past its end.
    ASSERT_EQ(dfm.size(), 21u);  // three blocks of seven lines: no "?" cut a line
    // The number is appended to the text before the closing quote, so it joins the quoted run
    // instead of forming a literal of its own.
    EXPECT_EQ(dfm[5], "    Caption = 'Who''s?1' ");
    EXPECT_EQ(dfm[7], "  object edta'?1: TEdit");
    EXPECT_EQ(dfm[12], "    Text = 'edta''?1' ");
    EXPECT_EQ(dfm[14], Cp("  object btn存1: TButton"));
    EXPECT_EQ(dfm[19], "    Caption = #20445#23384'?1' ");
}

}  // namespace
}  // namespace scribant
