/*
 * Pins how free text becomes Delphi source names and comments. The tables feed stateless
 * functions: word and shape checks, the spelling of single characters, and the joining of a prefix
 * and a name into one identifier. PascalScope does keep state, so the order of calls in its tests
 * matters: an earlier claim decides what a later one gets back. The last tests push awkward names
 * through both stages and check that a comment ends only where its text does. Names are code-page
 * bytes, which Cp makes from the UTF-8 literals.
 */
#include "fragments/PascalNames.h"

#include <gtest/gtest.h>

#include "core/CodePage.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

// Case must not matter. "types", "begin_" and "strin" differ from a reserved word by one
// character, so matching on a prefix would fail here.
TEST(PascalNames, ReservedWordsInAnyCase)
{
    for (std::string_view word : {"and", "BEGIN", "End", "type", "string", "Inline", "dispinterface", "threadvar",
                                  "resourcestring", "xor", "out", "private", "Protected", "PUBLIC", "published",
                                  "automated", "at", "On", "bitpacked", "otherwise", "strict"})
        EXPECT_TRUE(IsPascalReservedWord(word)) << word;
    // Directives a parameter may use, and names that are only special in context.
    for (std::string_view word : {"", "a", "types", "begin_", "strin", "Name", "read", "write", "index", "message",
                                  "default", "operator", "Result", "Self", "SID", "absolute", "virtual"})
        EXPECT_FALSE(IsPascalReservedWord(word)) << word;
}

TEST(PascalNames, IdentifierShape)
{
    // The length limit is tested from both sides, 255 and 256. The last name needs its explicit
    // length of 3: built from a plain literal it would stop at the NUL and be the valid "a".
    struct Case { std::string text; bool valid; } cases[] = {
        {"_", true}, {"a", true}, {"ID", true}, {"_1", true}, {"x9_Y", true}, {std::string(255, 'a'), true},
        {"", false}, {"1a", false}, {"a b", false}, {"a-b", false}, {"a$", false}, {"type", false},
        {"Begin", false}, {Cp("名"), false}, {Cp("é"), false}, {std::string(256, 'a'), false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPascalIdentifier(c.text), c.valid) << c.text;
}

TEST(PascalNames, SpellingCharacterByCharacter)
{
    // In "a_-_b" the "-" becomes "_" between two kept ones, which gives three. The empty name
    // stays empty here; only PascalIdentifier turns it into "_". The literal "a\x80" "b" is split
    // because "b" would otherwise be read as a further hex digit of the escape.
    struct Case { std::string name; std::string spelling; } cases[] = {
        {"Staff", "Staff"},
        {"", ""},
        {"Order Details", "Order_Details"},
        {"a - b", "a_b"},                               // a run of punctuation is one "_"
        {" x!", "_x_"},
        {"a_-_b", "a___b"},                             // "_" itself is kept
        {"a\tb\r\n", "a_b_"},
        {Cp("员工档案"), "YuanGongDangAn"},
        {Cp("姓名"), "XingMing"},
        {Cp("a员"), "aYuan"},
        {Cp("员工1"), "YuanGong1"},
        {Cp("绿"), "Lv"},
        {Cp("员 工"), "Yuan_Gong"},
        {Cp("\xF0\xA0\x80\x80"), "He"},                 // U+20000, beyond the BMP
        {Cp("é"), "U00E9"},
        {Cp("〇"), "U3007"},                            // Han, without a Mandarin reading
        {Cp("\xE3\x90\x82"), "U3402"},
        {Cp("　"), "U3000"},                            // the full-width space is not ASCII
        {Cp("\xF0\x9F\x98\x80"), "U1F600"},
        {"a\x80" "b", "aUFFFDb"},                       // invalid bytes
        {"\xFF", "UFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(IdentifierSpelling(c.name), c.spelling) << CodePageToUtf8(c.name);
}

TEST(PascalNames, IdentifierFromPrefixAndName)
{
    // The rules apply to the joined result, not to the name alone. "type" needs a trailing "_" by
    // itself but not as "edttype", and "1st" needs a leading "_" only when no prefix comes before
    // the digit. The length limit covers both parts: 3 characters of "edt" leave 252 for the name.
    struct Case { std::string prefix, name, identifier; } cases[] = {
        {"", "Staff", "Staff"},
        {"Show", "Staff", "ShowStaff"},
        {"edt", "First Name", "edtFirst_Name"},
        {"voSql_Insert", "Order Details", "voSql_InsertOrder_Details"},
        {"", "type", "type_"},
        {"", "END", "END_"},
        {"", "private", "private_"},
        {"edt", "type", "edttype"},
        {"", "1st", "_1st"},
        {"edt", "1st", "edt1st"},
        {"", Cp("2员"), "_2Yuan"},
        {"", "SID", "SID"},                             // a clash with SID is the scope's business
        {"Show", Cp("员工档案"), "ShowYuanGongDangAn"},
        {"", "", "_"},
        {"", "!", "_"},
        {"", std::string(300, 'a'), std::string(255, 'a')},
        {"edt", std::string(300, 'x'), "edt" + std::string(252, 'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(PascalIdentifier(c.prefix, c.name), c.identifier) << c.prefix << c.name;

    // A Chinese name cut in the middle of a syllable still gives 255 characters.
    std::string longChinese;
    // Each character is spelled "Yuan", so 400 letters are cut to 63 whole syllables and "Yua".
    for (int i = 0; i < 100; ++i) longChinese += Cp("员");
    EXPECT_EQ(PascalIdentifier("", longChinese).size(), 255u);
}

TEST(PascalNames, ValidNamesComeBackExactly)
{
    for (std::string_view prefix : {"", "edt", "Show", "voSql_Insert"})
        for (std::string_view name : {"ID", "Name", "Pay", "_x", "Staff2", "A_B_C", "types", "Result"}) {
            // No separator or change of case may slip in when both parts are already valid.
            const std::string whole = std::string(prefix) + std::string(name);
            EXPECT_EQ(PascalIdentifier(prefix, name), whole);
        }
    EXPECT_EQ(PascalIdentifier("", std::string(255, 'z')), std::string(255, 'z'));
}

TEST(PascalScope, NamesDifferingOnlyInCaseCollide)
{
    PascalScope scope;
    EXPECT_EQ(scope.Claim("ID"), "ID");
    // The suffix is the first free number from 2 up, and the caller's own case is kept. "Id" gets
    // _3 because "id_2" already counts as taken in any case.
    EXPECT_EQ(scope.Claim("id"), "id_2");
    EXPECT_EQ(scope.Claim("Id"), "Id_3");
    EXPECT_TRUE(scope.Contains("iD_2"));
    EXPECT_FALSE(scope.Contains("ID_4"));

    // Reserve takes a name without handing it out, so even the first claim of it is renamed.
    scope.Reserve("SID");
    EXPECT_EQ(scope.Claim("sid"), "sid_2");

    // A name that already ends in a suffix is just another name.
    EXPECT_EQ(scope.Claim("x_2"), "x_2");
    // "x" is still free although "x_2" is taken. "X" then collides with it, finds _2 used by the
    // name claimed directly, and goes on to _3.
    EXPECT_EQ(scope.Claim("x"), "x");
    EXPECT_EQ(scope.Claim("X"), "X_3");
    EXPECT_EQ(scope.Claim("x_2"), "x_2_2");
}

TEST(PascalScope, OnlyTheFirst255CharactersCount)
{
    const std::string a255(255, 'a');
    PascalScope scope;
    // A free name comes back uncut, even at 256 characters; the limit applies to comparing, and to
    // names that need a suffix.
    EXPECT_EQ(scope.Claim(a255 + "x"), a255 + "x");
    EXPECT_TRUE(scope.Contains(a255 + "y"));
    EXPECT_EQ(scope.Claim(a255), std::string(253, 'a') + "_2");     // cut so the suffix fits
    EXPECT_EQ(scope.Claim(std::string(255, 'A')), std::string(253, 'A') + "_3");
    // Uses up the numbers 4 to 10. From _10 on the suffix takes three characters, so the stem
    // shrinks to 252.
    for (int i = 4; i <= 10; ++i) scope.Claim(a255);
    EXPECT_EQ(scope.Claim(a255), std::string(252, 'a') + "_11");
}

TEST(PascalNames, AwkwardNamesGiveValidIdentifiers)
{
    std::vector<std::string> names = {"", " ", "\t", "type", "Begin", "1", "0_0", "_", "Order Details", "a]b",
                                      "it's", "SID", Cp("员工档案"), Cp("名 1"), Cp("é"), "\x80", "\xFF\xFE",
                                      std::string(300, 'q'), std::string(200, ' ') + "1"};
    // One scope serves all prefixes, and several names share a spelling: "" and " " both give "_".
    // The first claim may therefore be a renamed one as well.
    PascalScope scope;
    for (std::string_view prefix : {"", "edt", "Show", "voSql_Insert"})
        for (const auto& name : names) {
            const std::string id = PascalIdentifier(prefix, name);
            EXPECT_TRUE(IsPascalIdentifier(id)) << id;
            EXPECT_TRUE(IsPascalIdentifier(scope.Claim(id))) << id;
            EXPECT_TRUE(IsPascalIdentifier(scope.Claim(id))) << id;   // the renamed second one too
        }
}

// Where a compiler reading bytes ends a comment that starts the text: after
// the first "}" or "*)".
size_t CommentEnd(const std::string& comment)
{
    // Without a closer, find gives npos and the sum wraps to 0 or 1, which is never the size of a
    // text that starts this way. The search for "*)" begins at 2 so that the star of the opener
    // cannot count as part of the closer.
    if (comment.starts_with("{")) return comment.find('}') + 1;
    if (comment.starts_with("(*")) return comment.find("*)", 2) + 2;
    return std::string::npos;
}

TEST(PascalNames, CommentsHoldAnyText)
{
    const std::string trailBrace = Cp("亇");   // its second byte is "}"
    ASSERT_EQ(trailBrace, "\x81}");
    // Braces are used unless the text holds a "}" byte, even one that is half of a character. Then
    // "(*" is used, and a space splits each "*)" inside: "a}*)b*)" becomes "a}* )b* )". Tab, CR
    // and LF each turn into one space, so "\r\n" leaves two before the closing one.
    struct Case { std::string text, comment; } cases[] = {
        {"Order Details", "{ Order Details }"},
        {"", "{  }"},
        {Cp("员工"), "{ " + Cp("员工") + " }"},
        {"a{b", "{ a{b }"},
        {"*)", "{ *) }"},
        {"a}b", "(* a}b *)"},
        {"a}*)b*)", "(* a}* )b* ) *)"},
        {"}**)", "(* }** ) *)"},
        {"a*", "{ a* }"},
        {"}a*", "(* }a* *)"},
        {"a\tb\r\n", "{ a b   }"},
        {"$R+", "{ $R+ }"},                          // not a compiler directive
        {trailBrace, "(* " + trailBrace + " *)"},
    };
    for (const auto& c : cases) {
        const std::string comment = PascalComment(c.text);
        EXPECT_EQ(comment, c.comment) << c.text;
        // An earlier end would spill the rest of the text into the code.
        EXPECT_EQ(CommentEnd(comment), comment.size()) << comment;
    }
}

}  // namespace
}  // namespace scribant
