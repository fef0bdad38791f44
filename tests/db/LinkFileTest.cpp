/*
 * Checks the init string and the link file that carries it, from text in memory up to a file on
 * disk. ParseInitString turns text into an InitString and FormatInitString turns it back; the link
 * file adds a byte order mark, the [oledb] line and a comment before that text. Malformed input
 * must end in a LinkFileError, whose full wording is compared.
 */
#include "db/LinkFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <type_traits>

#include "core/CodePage.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"
#include "tests/support/Thrown.h"

namespace scribant {
namespace {

using testing::Cp;

// FF FE is the byte order mark of little-endian UTF-16, the order in which the text after it is
// packed.
std::string Utf16File(const std::u16string& text) { return "\xFF\xFE" + PackUtf16Le(text); }

// The link file is named by a path, never by a text.
static_assert(!std::is_invocable_v<decltype(&ReadLinkFile), std::string>);
static_assert(!std::is_invocable_v<decltype(&WriteLinkFile), std::string, InitString>);

TEST(InitString, ParsesPairsQuotesAndBlanks)
{
    // Inside quotes a semicolon does not end the property and a doubled quote stands for one, so
    // "a;b""c" gives a;b"c; single quotes work alike, and 'it''s' gives it's. Blanks around a name
    // and its "=" are dropped, and the empty property between two semicolons is skipped.
    InitString init = ParseInitString(
        "Provider=SQLOLEDB.1; Password = \"a;b\"\"c\" ;Persist Security Info=True;User ID=sa;"
        "Initial Catalog=db;Data Source=host,1444;Extra='it''s';;Empty=");
    EXPECT_EQ(init.Get("provider"), "SQLOLEDB.1");
    EXPECT_EQ(init.Get("Password"), "a;b\"c");
    EXPECT_EQ(init.Get("DATA SOURCE"), "host,1444");
    EXPECT_EQ(init.Get("Extra"), "it's");
    EXPECT_EQ(init.Get("Empty"), "");
    // A property that is absent gives nullopt, while Empty= above gives an empty string, so a
    // caller can tell the two apart.
    EXPECT_EQ(init.Get("Missing"), std::nullopt);
}

TEST(InitString, RejectsMalformedText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Provider", "a property of the link has no \"=\""},
        {"=x", "a property of the link has no name"},
        {"Password=\"open", "unterminated quoted value in the link"},
        {"Password=\"x\" tail;A=1", "text after the quoted value of Password"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing::ThrownMessage<LinkFileError>([&] { ParseInitString(c.first); }), c.second) << c.first;
}

TEST(InitString, FormatParsesBackToTheSameValues)
{
    InitString init;
    int key = 0;
    // All eight values, K0 to K7, share one string, so a badly quoted one would spill into the
    // next. Written bare, a;b would end at a and leave b as a property without "=".
    for (const char* value : {"plain", "a;b", "q\"uote", "'single'", " lead", "trail ", "}{=", ""})
        init.Set("K" + std::to_string(key++), value);
    InitString back = ParseInitString(FormatInitString(init));
    EXPECT_EQ(back.Properties(), init.Properties());
}

TEST(LinkFile, ReadsTheStandardFormat)
{
    const std::string bytes = Utf16File(
        u"[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
        u"Provider=SQLOLEDB.1;Data Source=\u670D\u52A1\u5668;User ID=sa\r\n");
    InitString init = ParseLinkFileBytes(bytes);
    EXPECT_EQ(init.Get("Data Source"), Cp("服务器"));
    EXPECT_EQ(init.Get("User ID"), "sa");
    // A hand-written UTF-8 file works too.
    EXPECT_EQ(ParseLinkFileBytes("[oledb]\n; c\nData Source=x\n").Get("Data Source"), "x");
}

TEST(LinkFile, MalformedFilesAreErrorsNotCrashes)
{
    // The third case needs its length spelled out, since its last byte is zero: one byte after the
    // mark is only half a UTF-16 unit and counts as empty. In the last case C3 opens a two-byte
    // UTF-8 sequence that the line end breaks off.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(), "the link file is empty"},
        {std::string("\xFF\xFE"), "the link file is empty"},
        {std::string("\xFF\xFE\x00", 3), "the link file is empty"},
        {Utf16File(u"Provider=x"), "the link file does not start with [oledb]"},
        {Utf16File(u"[oledb]\r\n; only a comment\r\n"), "the link file holds no init string"},
        {std::string("[oledb]\n\xC3\n"), "the link file is neither UTF-16 nor UTF-8 text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing::ThrownMessage<LinkFileError>([&] { ParseLinkFileBytes(c.first); }), c.second);
}

TEST(LinkFile, WritesAFileOnlyItsOwnerCanRead)
{
    testing::TempDir dir;
    InitString init;
    init.Set("Provider", "SQLOLEDB.1");
    // The semicolon makes the round trip through the file depend on the quoting as well.
    init.Set("Password", "p;w}d");
    init.Set("Data Source", Cp("服务器"));
    const std::string path = dir.path() + "DbLink.udl";
    WriteLinkFile(testing::Fp(path), init);

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string bytes = testing::ReadFile(path);
    // The length is given because the text holds zero bytes: 2 for the mark, 14 for [oledb] and 4
    // for the line end make 20.
    EXPECT_TRUE(bytes.starts_with(std::string_view("\xFF\xFE[\0o\0l\0e\0d\0b\0]\0\r\0\n\0", 20)));
    EXPECT_EQ(ReadLinkFile(testing::Fp(path)).Properties(), init.Properties());
    EXPECT_EQ(testing::ThrownMessage<LinkFileError>([&] { ReadLinkFile(testing::Fp(dir.path() + "missing.udl")); }),
              "Cannot open file " + dir.path() + "missing.udl");
}

}  // namespace
}  // namespace scribant
