/*
 * Checks the small template language behind the generated lines, in which "?" ends a line and %s
 * and %d take arguments. The tests go from finding and counting markers, through cutting out a
 * line and filling directives, to AddLineTemplate, which does all of this and appends to a
 * LineBuffer. PreparedTemplate is held to the same results as the plain text it was made from.
 */
#include "fragments/LineTemplate.h"

#include <gtest/gtest.h>

namespace scribant {
namespace {

TEST(MarkerPos, CountsMarkersFromOneAndGivesZeroOutsideThem)
{
    // The markers stand at the one-based positions 3, 5, 6 and 8. Since positions start at 1, a
    // result of 0 can only mean that there is no such marker.
    const std::string text = "ab?c??d?";
    struct Case { long long n; size_t pos; } cases[] = {
        {-1, 0}, {0, 0}, {1, 3}, {2, 5}, {3, 6}, {4, 8}, {5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MarkerPos(text, c.n), c.pos) << "n=" << c.n;
    EXPECT_EQ(MarkerPos("", 1), 0u);
}

TEST(TemplateLine, GivesTheBytesBetweenTwoMarkers)
{
    // Marker 0 stands for the start of the text, so 0 to 1 gives "ab". Markers 2 and 3 are
    // adjacent and enclose nothing. The tail has no closing marker and therefore does not count as
    // a line.
    const std::string text = "ab?c??d?tail";
    struct Case { long long a, b; const char* line; } cases[] = {
        {0, 1, "ab"}, {1, 2, "c"}, {2, 3, ""}, {3, 4, "d"},
        {4, 5, ""},  // beyond the last marker
        {7, 9, ""},  // both markers missing
    };
    for (const auto& c : cases) EXPECT_EQ(TemplateLine(text, c.a, c.b), c.line) << c.a << "," << c.b;
    EXPECT_EQ(TemplateLine("?x?", 0, 1), "");  // a text that begins with a marker
}

TEST(CountChar, CountsOneByteCharactersOnly)
{
    EXPECT_EQ(CountChar("a?b??", "?"), 3u);
    EXPECT_EQ(CountChar("a?b??", ""), 0u);
    EXPECT_EQ(CountChar("a?b??", "??"), 0u);
    EXPECT_EQ(CountChar("", "?"), 0u);
}

TEST(FormatTemplate, FillsDirectivesInOrderAndKeepsMarkers)
{
    // Unlike printf, the formatter leaves "%%" as two characters.
    EXPECT_EQ(FormatTemplate("%s=%d?%d%%", {"x", 5, -12}), "x=5?-12%%");
    EXPECT_EQ(FormatTemplate("edt%s", {"a?b"}), "edta?b");
}

LineList Lines(std::string_view tmpl, std::initializer_list<TemplateArg> args)
{
    LineBuffer lines;
    AddLineTemplate(lines, tmpl, args);
    return LineList(lines.begin(), lines.end());
}

TEST(AddLineTemplate, AppendsOneLinePerTemplateMarker)
{
    EXPECT_EQ(Lines("  object con%s: TADOConnection?    Left = %d ?    Top = %d ?  end ?", {"1", 30, 10}),
              (LineList{"  object con1: TADOConnection", "    Left = 30 ", "    Top = 10 ", "  end "}));
    EXPECT_EQ(Lines("a??b?", {}), (LineList{"a", "", "b"}));      // adjacent markers: an empty line
    EXPECT_EQ(Lines("a?b?after", {}), (LineList{"a", "b"}));       // bytes after the last marker dropped
    // The directive stands after the last marker, so its argument is dropped along with that text.
    EXPECT_EQ(Lines("a?%s", {"arg"}), (LineList{"a"}));
    EXPECT_EQ(Lines("no marker %s", {"x"}), LineList{});
    EXPECT_EQ(Lines("", {}), LineList{});
}

TEST(AddLineTemplate, MarkerBroughtByAnArgumentIsAnOrdinaryCharacter)
{
    EXPECT_EQ(Lines("    Caption = %s ?  end ?", {"'Is it?'"}),
              (LineList{"    Caption = 'Is it?' ", "  end "}));
    // Only the template's two markers cut here; the question marks in the arguments add no lines.
    EXPECT_EQ(Lines("%s?%s?", {"?", "a?b"}), (LineList{"?", "a?b"}));
}

// A prepared template fills exactly as its text does.
TEST(PreparedTemplate, FillsAsItsTextDoes)
{
    struct Case {
        std::string_view tmpl;
        std::initializer_list<TemplateArg> args;
    } cases[] = {
        {"  object %s: TEdit?    Left = %d ?    Top = %d ?  end ?", {"edt1", 30, -10}},
        {"a??b?", {}},
        {"a?b?after %s", {"x"}},
        {"a?%s", {"arg"}},
        {"no marker %s", {"x"}},
        {"", {}},
        {"%s?%s?", {"?", "a?b"}},
        {"%s=%d?%s?", {"only one"}},  // fewer arguments: the rest stay text
        {"%%s %x %?%", {"y"}},
        {"?", {}},
    };
    for (const auto& c : cases) {
        // The plain call supplies the expected result, so a case needs only a template and its
        // arguments. Starting with a line already in place checks appending as well.
        LineBuffer plain{"before"}, prepared{"before"};
        AddLineTemplate(plain, c.tmpl, c.args);
        AddLineTemplate(prepared, PreparedTemplate(c.tmpl), c.args);
        EXPECT_EQ(prepared.Text(), plain.Text()) << c.tmpl;
        EXPECT_EQ(prepared.size(), plain.size()) << c.tmpl;
    }
}

TEST(AddLineTemplate, AppendsAfterWhatTheBufferHolds)
{
    LineBuffer buffer{"first"};
    AddLineTemplate(buffer, "x%d?", {1});
    AddLineTemplate(buffer, "y%d?", {2});
    EXPECT_EQ(buffer, (LineList{"first", "x1", "y2"}));
}

// A line of the buffer itself may be an argument, though appending can move
// the buffer's text: every line doubles the last, many times over.
TEST(AddLineTemplate, TakesTheBuffersOwnLinesAsArguments)
{
    const PreparedTemplate twice{"%s%s?"};
    LineBuffer prepared{"ab"}, joined{"ab"};
    std::string expected = "ab";
    // Twelve doublings take the line from 2 to 8192 bytes, so the buffer must grow while its own
    // last line is being read.
    for (int i = 0; i < 12; ++i) {
        AddLineTemplate(prepared, twice, {prepared.back(), prepared.back()});
        joined.PushJoined({joined.back(), joined.back()});
        expected += expected;
        // A wrong line would spoil all later doublings, so the test stops at the first one.
        ASSERT_EQ(prepared.back(), expected);
        ASSERT_EQ(joined.back(), expected);
    }
}

}  // namespace
}  // namespace scribant
