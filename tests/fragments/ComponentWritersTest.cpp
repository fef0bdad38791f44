/*
 * Checks the functions that write one form component into a FragmentBuffers: a field declaration
 * goes to ControlDecls and an object block to ControlDfm. The first two tests are tables of
 * WriterCase entries, which ExpectWrites runs one by one against fresh buffers and compares line
 * by line. The last two use shared buffers, to show that writers append to what is there and that
 * room reserved beforehand is enough. Blanks at the ends of expected lines are part of the output
 * and must match exactly.
 */
#include "fragments/ComponentWriters.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/CodePage.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

// One table row: write makes a single writer call, and decls and dfm are the complete contents
// expected in the two control buffers afterwards.
struct WriterCase {
    std::string name;
    std::function<void(FragmentBuffers&)> write;
    LineList decls;
    LineList dfm;
};

void ExpectWrites(const WriterCase& c)
{
    // Fresh buffers let the comparison cover the whole content, so a stray extra line fails the
    // case too.
    FragmentBuffers buffers;
    c.write(buffers);
    EXPECT_EQ(buffers.ControlDecls, c.decls) << c.name;
    EXPECT_EQ(buffers.ControlDfm, c.dfm) << c.name;
    // A component writer must leave the two function buffers untouched.
    EXPECT_TRUE(buffers.FormFuncs.empty() && buffers.PrivateFuncs.empty()) << c.name;
}

TEST(ComponentWriters, WriteOneDeclarationAndOneObjectBlock)
{
    // The label writer takes a number and builds the name from it, so 7 gives lbl7, while the
    // others receive the finished name. Width and Height are not arguments: a label gets 50 by 13,
    // an edit 121 by 21 and a button 75 by 25. An edit shows its own name as Text, and a query's
    // block opens with an empty line. The optional comment of an edit appears only after its
    // declaration, not in the object block.
    const WriterCase cases[] = {
        {"label", [](FragmentBuffers& b) { AddLabel(b, 7, 50, 30, "Param1"); },
         {"    lbl7: TLabel;"},
         {"  object lbl7: TLabel", "    Left = 50 ", "    Top = 30 ", "    Width = 50 ", "    Height = 13 ",
          "    Caption = 'Param1' ", "  end "}},
        {"edit", [](FragmentBuffers& b) { AddEdit(b, 150, 60, "edtInfo2"); },
         {"    edtInfo2: TEdit;"},
         {"  object edtInfo2: TEdit", "    Left = 150 ", "    Top = 60 ", "    Width = 121 ", "    Height = 21 ",
          "    Text = 'edtInfo2' ", "  end "}},
        {"button", [](FragmentBuffers& b) { AddButton(b, 400, 25, "btnSet1", "Go"); },
         {"    btnSet1: TButton;"},
         {"  object btnSet1: TButton", "    Left = 400 ", "    Top = 25 ", "    Width = 75 ", "    Height = 25 ",
          "    Caption = 'Go' ", "  end "}},
        {"connection", [](FragmentBuffers& b) { AddAdoConnection(b, 60, 10, "conMain2"); },
         {"    conMain2: TADOConnection;"},
         {"  object conMain2: TADOConnection", "    Left = 60 ", "    Top = 10 ", "  end "}},
        {"query", [](FragmentBuffers& b) { AddAdoQuery(b, 90, 30, "qry3", "conMain1"); },
         {"    qry3: TADOQuery;"},
         {"", "  object qry3: TADOQuery", "    Connection = conMain1", "    Parameters = <> ", "    Left = 90 ",
          "    Top = 30 ", "  end "}},
        {"edit with a comment", [](FragmentBuffers& b) { AddEdit(b, 180, 20, "edtFirst_Name", "{ First Name }"); },
         {"    edtFirst_Name: TEdit; { First Name }"},
         {"  object edtFirst_Name: TEdit", "    Left = 180 ", "    Top = 20 ", "    Width = 121 ", "    Height = 21 ",
          "    Text = 'edtFirst_Name' ", "  end "}},
        {"negative positions", [](FragmentBuffers& b) { AddAdoConnection(b, -5, -10, "con"); },
         {"    con: TADOConnection;"},
         {"  object con: TADOConnection", "    Left = -5 ", "    Top = -10 ", "  end "}},
    };
    for (const auto& c : cases) ExpectWrites(c);
}

// "?" never cuts a line here: the writers cut only at their templates' own
// markers. Apostrophes and Chinese reach the form file as literals.
TEST(ComponentWriters, QuestionMarksApostrophesAndChineseInCaptionsAndNames)
{
    // Names are written as they stand in declarations and object lines, while captions and texts
    // become form file literals. There an apostrophe is doubled and Chinese turns into decimal
    // character codes. For the button caption the two Chinese characters give #20445#23384, and
    // the rest, a question mark and an apostrophe, gives '?''' with its quotes. An empty caption
    // still gets the value ''.
    const WriterCase cases[] = {
        {"label caption", [](FragmentBuffers& b) { AddLabel(b, 1, 0, 0, "Who's there?"); },
         {"    lbl1: TLabel;"},
         {"  object lbl1: TLabel", "    Left = 0 ", "    Top = 0 ", "    Width = 50 ", "    Height = 13 ",
          "    Caption = 'Who''s there?' ", "  end "}},
        {"empty label caption", [](FragmentBuffers& b) { AddLabel(b, 1, 0, 0, ""); },
         {"    lbl1: TLabel;"},
         {"  object lbl1: TLabel", "    Left = 0 ", "    Top = 0 ", "    Width = 50 ", "    Height = 13 ",
          "    Caption = '' ", "  end "}},
        {"Chinese label caption", [](FragmentBuffers& b) { AddLabel(b, 2, 0, 0, Cp("姓名")); },
         {"    lbl2: TLabel;"},
         {"  object lbl2: TLabel", "    Left = 0 ", "    Top = 0 ", "    Width = 50 ", "    Height = 13 ",
          "    Caption = #22995#21517 ", "  end "}},
        {"edit name", [](FragmentBuffers& b) { AddEdit(b, 1, 2, "edtA?B'C"); },
         {"    edtA?B'C: TEdit;"},
         {"  object edtA?B'C: TEdit", "    Left = 1 ", "    Top = 2 ", "    Width = 121 ", "    Height = 21 ",
          "    Text = 'edtA?B''C' ", "  end "}},
        {"Chinese edit name", [](FragmentBuffers& b) { AddEdit(b, 1, 2, Cp("edt姓名")); },
         {Cp("    edt姓名: TEdit;")},
         {Cp("  object edt姓名: TEdit"), "    Left = 1 ", "    Top = 2 ", "    Width = 121 ", "    Height = 21 ",
          "    Text = 'edt'#22995#21517 ", "  end "}},
        {"button name and caption", [](FragmentBuffers& b) { AddButton(b, 3, 4, "btn?", Cp("保存?'")); },
         {"    btn?: TButton;"},
         {"  object btn?: TButton", "    Left = 3 ", "    Top = 4 ", "    Width = 75 ", "    Height = 25 ",
          "    Caption = #20445#23384'?''' ", "  end "}},
        {"connection name", [](FragmentBuffers& b) { AddAdoConnection(b, 5, 6, "cona?b"); },
         {"    cona?b: TADOConnection;"},
         {"  object cona?b: TADOConnection", "    Left = 5 ", "    Top = 6 ", "  end "}},
        {"query name and connection", [](FragmentBuffers& b) { AddAdoQuery(b, 7, 8, "qry?1", "con?1"); },
         {"    qry?1: TADOQuery;"},
         {"", "  object qry?1: TADOQuery", "    Connection = con?1", "    Parameters = <> ", "    Left = 7 ",
          "    Top = 8 ", "  end "}},
    };
    for (const auto& c : cases) ExpectWrites(c);
}

TEST(ComponentWriters, AppendAfterWhatTheBuffersHold)
{
    // The buffers start with one line each, so a writer that replaced their content would lose
    // "old decl" or "old object".
    FragmentBuffers buffers;
    buffers.ControlDecls = {"old decl"};
    buffers.ControlDfm = {"old object"};
    AddAdoConnection(buffers, 30, 10, "con1");
    AddAdoQuery(buffers, 30, 30, "qry1", "con1");
    EXPECT_EQ(buffers.ControlDecls, (LineList{"old decl", "    con1: TADOConnection;", "    qry1: TADOQuery;"}));
    // The empty line between the two objects belongs to the query's block; the connection's block
    // ends with its "  end " line.
    EXPECT_EQ(buffers.ControlDfm,
              (LineList{"old object", "  object con1: TADOConnection", "    Left = 30 ", "    Top = 10 ", "  end ", "",
                        "  object qry1: TADOQuery", "    Connection = con1", "    Parameters = <> ", "    Left = 30 ",
                        "    Top = 30 ", "  end "}));
}

TEST(ComponentWriters, ReservingRoomKeepsTheLinesAndFitsTheLargestBlocks)
{
    FragmentBuffers buffers;
    buffers.ControlDecls = {"d"};
    buffers.ControlDfm = {"o"};
    // Room is asked for two components, which matches the one label and one query added below.
    ReserveComponents(buffers, 2);
    EXPECT_EQ(buffers.ControlDecls, LineList{"d"});
    EXPECT_EQ(buffers.ControlDfm, LineList{"o"});
    // The addresses are taken after the reservation, since that call may itself move the text. If
    // a later append had to reallocate, data() would normally return another address and the
    // comparisons below would fail.
    const auto* decls = buffers.ControlDecls.Text().data();
    const auto* dfm = buffers.ControlDfm.Text().data();
    AddLabel(buffers, 1, 0, 0, "");
    AddAdoQuery(buffers, 0, 0, "qry1", "con1");
    EXPECT_EQ(buffers.ControlDecls.Text().data(), decls);  // no text grew again
    EXPECT_EQ(buffers.ControlDfm.Text().data(), dfm);
}

}  // namespace
}  // namespace scribant
