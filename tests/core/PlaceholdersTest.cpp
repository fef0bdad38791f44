#include "core/Placeholders.h"

#include <gtest/gtest.h>

#include "core/SessionState.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

TEST(ReplacePlaceholder, FindsEverySpellingAndKeepsTheRest)
{
    EXPECT_EQ(ReplacePlaceholder("<#FormName>,<#FORMNAME>,<#formname>.", "FormName", "F"), "F,F,F.");
    EXPECT_EQ(ReplacePlaceholder("<#FormName", "FormName", "F"), "<#FormName");
    EXPECT_EQ(ReplacePlaceholder("<#TFormName>", "FormName", "F"), "<#TFormName>");
    EXPECT_EQ(ReplacePlaceholder("a<#X>b", "X", ""), "ab");
    // The value is not searched by the same step.
    EXPECT_EQ(ReplacePlaceholder("<#X><#X>", "X", "<#X>"), "<#X><#X>");
}

TEST(LineBuffer, KeepsItsLinesAsOneTextWithCrLfBeforeEach)
{
    EXPECT_EQ(LineBuffer{}.Text(), "");
    EXPECT_EQ((LineBuffer{"A"}).Text(), "\r\nA");
    LineBuffer lines{"A", "", "B"};
    EXPECT_EQ(lines.Text(), "\r\nA\r\n\r\nB");
    EXPECT_EQ(lines, (LineList{"A", "", "B"}));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines.back(), "B");
    lines.push_back("C");
    lines.emplace_back();
    EXPECT_EQ(lines, (LineList{"A", "", "B", "C", ""}));
    EXPECT_EQ(LineList(lines.begin() + 1, lines.end()), (LineList{"", "B", "C", ""}));
    const LineBuffer copy = lines;
    EXPECT_EQ(lines.TakeTextAt(0), "\r\nA\r\n\r\nB\r\nC\r\n");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(lines.Text(), "");
    EXPECT_EQ(copy.size(), 5u);
    lines = copy;
    lines.clear();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(lines.Text(), "");
    // Lines written after a clear replace the old ones, whatever room is left.
    lines.push_back("D");
    EXPECT_EQ(lines.Text(), "\r\nD");
}

// A head is room before the text, not part of it; the text comes out at any
// offset asked for.
TEST(LineBuffer, TakesItsTextOutAtAnyOffsetAroundItsHead)
{
    for (const size_t head : {0, 3, 40}) {
        for (const size_t offset : {0, 2, 3, 40, 1000}) {
            LineBuffer lines{"old"};
            lines.ReserveHead(head);
            lines.reserve(2, 100);  // past the short-string size, where a move keeps the bytes in place
            EXPECT_TRUE(lines.empty());
            lines.push_back("A");
            lines.push_back("B");
            EXPECT_EQ(lines.Text(), "\r\nA\r\nB");
            EXPECT_EQ(lines, (LineList{"A", "B"}));
            const std::string taken = lines.TakeTextAt(offset);
            EXPECT_EQ(taken.size(), offset + 6) << head << " " << offset;
            EXPECT_EQ(taken.substr(offset), "\r\nA\r\nB") << head << " " << offset;
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(lines.Text(), "");
        }
    }
}

class Fills : public ::testing::Test {
protected:
    ProjectNames n;
    FragmentBuffers b;
};

TEST_F(Fills, DprFillsNamesAndLeavesOtherPlaceholders)
{
    n.PrgName = "";
    EXPECT_EQ(FillDpr("program <#PrgName>;<#unitname>|<#FormName>|<#TFormName>|<#FormCaption>|<#AddControl>", n),
              "program ;Unit1|Form1|TForm1|<#FormCaption>|<#AddControl>");
}

TEST_F(Fills, PasInsertsBufferLinesAfterThePlaceholderLine)
{
    b.ControlDecls = {"A", "B"};
    EXPECT_EQ(FillPas("X<#AddControl>\r\nY", n, b), "X\r\nA\r\nB\r\nY");
    // Empty buffers vanish and leave the rest of their line.
    EXPECT_EQ(FillPas("  <#AddPrivateData><#AddPrivateFunc><#AddPublicData><#AddPublicFunc><#AddGlobalFunc>"
                      "<#AddFormFunc><#AddFormFuncHead>;",
                      n, b),
              "  ;");
    EXPECT_EQ(FillPas("<#PrgName><#FormCaption><#AddControlDfm>", n, b), "<#PrgName><#FormCaption><#AddControlDfm>");
}

TEST_F(Fills, LaterStepsSearchEarlierValuesButNotTheOtherWayRound)
{
    n.AddUseGlobal = ",<#AddFormFunc>";      // step 4: searched again by step 12
    b.FormFuncs = {"body"};
    n.FormName = "<#UnitName>";              // step 2: step 1 has already run
    EXPECT_EQ(FillPas("<#AddUseGlobal>|<#FormName>", n, b), ",\r\nbody|<#UnitName>");
}

// Texts where a placeholder appears only after an earlier step has run: the
// steps still run one after another, each over the previous step's text.
TEST_F(Fills, PlaceholdersThatStepsMakeAreFilledByLaterSteps)
{
    struct Case {
        const char* what;
        std::string tmpl, useGlobal;
        LineList decls;
        std::string filled;
    } cases[] = {
        {"a placeholder left by removing one", "<#<#AddUseGlobal>AddControl>", "", {"X"}, "\r\nX"},
        {"a value beginning with # after a <", "<<#AddUseGlobal>", "#AddControl>", {"X"}, "\r\nX"},
        {"a value ending with < before a #", "<#AddUseGlobal>#AddControl>", "<", {"X"}, "\r\nX"},
        {"a buffer line holding one", "<#AddControl>", "", {"<#AddFormFunc>"}, "\r\n\r\nbody"},
        {"a last buffer line ending with <", "<#AddControl>#AddFormFunc>", "", {"a<"}, "\r\na\r\nbody"},
        {"a < that makes nothing", "<#AddControl><>", "<>", {"<", "x<>"}, "\r\n<\r\nx<><>"},
        {"every spelling, twice", "<#addcontrol>|<#ADDCONTROL>", "", {"X"}, "\r\nX|\r\nX"},
    };
    b.FormFuncs = {"body"};
    for (const auto& c : cases) {
        n.AddUseGlobal = c.useGlobal;
        b.ControlDecls.clear();
        for (const std::string& line : c.decls) b.ControlDecls.push_back(line);
        EXPECT_EQ(FillPas(c.tmpl, n, b), c.filled) << c.what;
    }
}

TEST_F(Fills, TheLastStepsValueIsNotSearched)
{
    b.ControlDfm = {"<#FormName>", "<"};
    EXPECT_EQ(FillDfm("<#AddControlDfm>#FormName>", n, b), "\r\n<#FormName>\r\n<#FormName>");
}

TEST_F(Fills, DfmEncodesTheCaptionAndNeverLeavesItEmpty)
{
    b.ControlDfm = {"  object lbl1: TLabel", "  end "};
    const std::string tmpl = "object <#FormName>: <#TFormName>\r\n  Caption = <#FormCaption><#AddControlDfm>\r\nend";
    n.FormCaption = testing::Cp("员工信息");
    EXPECT_EQ(FillDfm(tmpl, n, b),
              "object Form1: TForm1\r\n  Caption = #21592#24037#20449#24687\r\n  object lbl1: TLabel\r\n  end \r\nend");
    n.FormCaption = "";
    EXPECT_NE(FillDfm(tmpl, n, b).find("Caption = ''\r\n"), std::string::npos);
    EXPECT_EQ(FillDfm("<#UnitName><#AddControl>", n, b), "<#UnitName><#AddControl>");
}

// The form fill moves the control buffer into the result when the buffer can
// hold it all, and otherwise copies; either way the text is the same.
TEST_F(Fills, TakingTheControlBufferGivesTheSameText)
{
    const struct {
        const char* what;
        std::string tmpl;
        size_t room;  // bytes reserved in the buffer beyond its text
    } cases[] = {
        {"buffer in the middle", "object <#FormName>: <#TFormName>\r\n  Caption = <#FormCaption><#AddControlDfm>\r\nend", 4096},
        {"buffer first", "<#AddControlDfm>|<#FormName>", 4096},
        {"buffer last", "<#FormName>|<#AddControlDfm>", 4096},
        {"buffer alone", "<#AddControlDfm>", 0},
        {"no room for the rest", "<#FormName> and more text than the buffer has room for<#AddControlDfm>", 0},
        {"buffer twice", "<#AddControlDfm>|<#AddControlDfm>", 4096},
        {"no buffer placeholder", "<#FormName>", 4096},
        {"steps one by one", "<<#FormName><#AddControlDfm>", 4096},
    };
    for (const auto& c : cases) {
        LineBuffer fresh;
        fresh.reserve(0, c.room);
        for (const std::string_view line : {"  object lbl1: TLabel", "    Caption = 'x'", "  end "}) fresh.push_back(line);
        b.ControlDfm = std::move(fresh);
        FragmentBuffers copied = b;  // a copy has no room to build in
        const std::string expected = FillDfm(c.tmpl, n, copied);
        EXPECT_EQ(FillDfm(c.tmpl, n, b), expected) << c.what;
    }
    // With a head as long as what goes before it, the buffer's own text
    // becomes the result.
    const std::string tmpl = "<#FormName>\r\n<#AddControlDfm>\r\nend";
    EXPECT_EQ(FormControlsOffset(tmpl, n, b), 7u);
    EXPECT_EQ(FormControlsOffset("<#FormName>", n, b), 0u);
    b.ControlDfm.ReserveHead(FormControlsOffset(tmpl, n, b));
    b.ControlDfm.reserve(3, 4096);
    b.ControlDfm.push_back("  object lbl1: TLabel");
    const std::string filled = FillDfm(tmpl, n, b);
    EXPECT_EQ(filled, "Form1\r\n\r\n  object lbl1: TLabel\r\nend");
    EXPECT_TRUE(b.ControlDfm.empty());
}

// The unit is built in its largest buffer with room for it; the others are
// copied and keep their text.
TEST_F(Fills, TakingUnitFillBuildsInTheDeclarationBuffer)
{
    const std::string tmpl = "unit <#UnitName>;<#AddControl>\r\n<#AddPrivateFunc>\r\nend.";
    EXPECT_EQ(UnitControlsOffset(tmpl, n, b), 11u);
    b.ControlDecls.ReserveHead(UnitControlsOffset(tmpl, n, b));
    b.ControlDecls.reserve(2, 4096);
    b.ControlDecls.push_back("    lbl1: TLabel;");
    b.ControlDecls.push_back("    lbl2: TLabel;");
    b.PrivateFuncs.push_back("    procedure Show;");
    const std::string filled = FillPas(tmpl, n, b);
    EXPECT_EQ(filled, "unit Unit1;\r\n    lbl1: TLabel;\r\n    lbl2: TLabel;\r\n\r\n    procedure Show;\r\nend.");
    EXPECT_TRUE(b.ControlDecls.empty());
    EXPECT_EQ(b.PrivateFuncs, (LineList{"    procedure Show;"}));
}

}  // namespace
}  // namespace scribant
