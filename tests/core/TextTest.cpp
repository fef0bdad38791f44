#include <gtest/gtest.h>

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/Text.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

TEST(Trim, RemovesBytesUpTo32AtBothEndsOnly)
{
    struct Case { std::string in, out; } cases[] = {
        {"  App\t", "App"},
        {"\x01\x1F x y \x20", "x y"},
        {"   ", ""},
        {"", ""},
        {Cp("　标题　"), Cp("　标题　")},  // full-width spaces are not trimmed
        {std::string("\0a\0", 3), "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out);
}

TEST(ToCrLf, TurnsEveryLineBreakIntoCrLf)
{
    EXPECT_EQ(ToCrLf("a\r\nb\rc\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(ToCrLf("\n\r\r\n\n"), "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(ToCrLf("\r"), "\r\n");
    EXPECT_EQ(ToCrLf(""), "");
}

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    struct Case { std::string message, shown; } cases[] = {
        {"Cannot open file /x/Unit1.pas", "Cannot open file /x/Unit1.pas."},
        {"code 7", "code 7."},
        {Cp("连接失败"), Cp("连接失败") + "."},
        {"done.", "done."},
        {"(a)", "(a)"},
        {"stop!", "stop!"},
        {"blank ", "blank "},
        {"a-", "a-"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown);
}

TEST(CodePage, RoundTripsUtf8ThroughGb18030)
{
    for (std::string utf8 : {"ascii", "员工信息", "表名:", "\xF0\x9F\x98\x80 emoji", "€"}) {
        std::string bytes = Utf8ToCodePage(utf8);
        EXPECT_EQ(CodePageToUtf8(bytes), utf8);
    }
    EXPECT_EQ(Utf8ToCodePage("设置"), "\xC9\xE8\xD6\xC3");  // GB2312 bytes unchanged in GB18030
    EXPECT_THROW(Utf8ToCodePage("bad \xC3"), ScribantError);
    EXPECT_EQ(CodePageToUtf8("a\x80"), "a\xEF\xBF\xBD");
}

TEST(CodePage, DecodesToUtf16WithSurrogatesAndReplacements)
{
    EXPECT_EQ(DecodeToUtf16(Cp("设1")), u"设1");
    EXPECT_EQ(DecodeToUtf16(Cp("\xF0\x9F\x98\x80")), std::u16string(u"\xD83D\xDE00"));
    EXPECT_EQ(DecodeToUtf16("\x80\x80"), u"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace scribant
