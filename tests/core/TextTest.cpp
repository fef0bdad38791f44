#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <stdexcept>

#include "core/CodePage.h"
#include "core/CopyBytes.h"
#include "core/Error.h"
#include "core/Text.h"
#include "tests/support/TestText.h"
#include "tests/support/Thrown.h"

namespace scribant {
namespace {

using testing::Cp;

// Every size class of the inline copy, each end included, and nothing
// written outside the copy.
TEST(CopyBytes, CopiesEverySizeExactly)
{
    std::string source(80, '\0');
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('A' + i % 26);
    for (size_t n = 0; n <= 70; ++n) {
        std::string target(n + 16, '.');
        const char* end = CopyBytes(target.data() + 8, source.data() + 3, n);
        EXPECT_EQ(end - target.data(), static_cast<std::ptrdiff_t>(8 + n)) << n;
        EXPECT_EQ(target, std::string(8, '.') + source.substr(3, n) + std::string(8, '.')) << n;
    }
}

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

// The program's own errors, derived ones included, keep their message; any
// other exception is a fault whose library text the user never sees.
TEST(UserMessage, ShowsOwnMessagesAndHidesLibraryText)
{
    struct OwnKind : ScribantError {
        using ScribantError::ScribantError;
    };
    EXPECT_EQ(UserMessage(ScribantError(CannotOpenFile(testing::Fp("/x")))), CannotOpenFile(testing::Fp("/x")));
    EXPECT_EQ(UserMessage(OwnKind(Message(MessageId::ConnectionFailed))), Message(MessageId::ConnectionFailed));
    const std::out_of_range range("vector::_M_range_check: __n (which is 7)");
    const std::bad_alloc memory;
    for (const std::exception* e : {static_cast<const std::exception*>(&range), static_cast<const std::exception*>(&memory)})
        EXPECT_EQ(UserMessage(*e), Message(MessageId::InternalError));
}

TEST(CodePage, PacksUtf16AsLittleEndianBytes)
{
    const std::string bytes("A\0\x2D\x4E\x3D\xD8\x00\xDE", 8);  // A, 中, U+1F600 as two surrogates
    EXPECT_EQ(PackUtf16Le(u"A\u4E2D\U0001F600"), bytes);
    EXPECT_EQ(UnpackUtf16Le(bytes + "\x01"), u"A\u4E2D\U0001F600");  // an odd last byte is dropped
}

// File names and arguments are UTF-8 by convention; a name in GBK bytes is
// not UTF-8 and reads as its characters in the code page.
TEST(CodePage, SystemTextIsUtf8OrKeptAsItsBytes)
{
    EXPECT_EQ(SystemTextToCodePage("/tmp/输出"), Cp("/tmp/输出"));
    EXPECT_EQ(SystemTextToCodePage(Cp("/tmp/输出")), Cp("/tmp/输出"));
    EXPECT_EQ(SystemTextToCodePage("plain"), "plain");
}

TEST(CodePage, RoundTripsUtf8ThroughGb18030)
{
    for (std::string utf8 : {"ascii", "员工信息", "表名:", "\xF0\x9F\x98\x80 emoji", "€"}) {
        std::string bytes = Utf8ToCodePage(utf8);
        EXPECT_EQ(CodePageToUtf8(bytes), utf8);
    }
    EXPECT_EQ(Utf8ToCodePage("设置"), "\xC9\xE8\xD6\xC3");  // GB2312 bytes unchanged in GB18030
    EXPECT_EQ(testing::ThrownMessage<ScribantError>([] { Utf8ToCodePage("bad \xC3"); }), "Invalid UTF-8 text");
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
