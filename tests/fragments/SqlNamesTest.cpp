/*
 * Checks which names T-SQL takes bare and how the others are written. Reserved words are matched
 * in any case, a regular identifier must also pass rules of length and characters, and SqlName
 * leaves regular names alone and brackets the rest. Names are code-page bytes, so correct quoting
 * depends on knowing where a character ends.
 */
#include "fragments/SqlNames.h"

#include <gtest/gtest.h>

#include "core/CodePage.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

TEST(SqlNames, ReservedKeywordsInAnyCase)
{
    for (std::string_view word : {"add", "SELECT", "Select", "KEY", "file", "Percent", "plan", "user", "open",
                                  "close", "read", "rule", "save", "top", "tran", "browse", "dump", "load", "errlvl",
                                  "lineno", "offsets", "textsize", "writetext", "current_timestamp",
                                  "IDENTITY_INSERT", "identitycol", "pivot", "merge"})
        EXPECT_TRUE(IsTsqlReservedWord(word)) << word;
    // "selects", "ad" and "identity_" catch a match on only part of a word.
    for (std::string_view word : {"", "Staff", "name", "type", "id", "date", "text", "selects", "ad", "writetexts",
                                  "identity_", "currentx"})
        EXPECT_FALSE(IsTsqlReservedWord(word)) << word;
}

TEST(SqlNames, RegularIdentifiers)
{
    // "@", "$" and "#" are accepted inside a name but not at its start; 128 characters is the
    // longest regular name.
    struct Case { std::string name; bool regular; } cases[] = {
        {"Staff", true}, {"_x", true}, {"a@b", true}, {"a$b", true}, {"a#b", true}, {"x1", true},
        {"type", true}, {std::string(128, 'n'), true},
        {"", false}, {"1a", false}, {"@v", false}, {"#tmp", false}, {"$x", false}, {"a b", false},
        {"a-b", false}, {"a.b", false}, {"a]b", false}, {"select", false}, {"Key", false},
        {Cp("员工"), false}, {Cp("é"), false}, {std::string(129, 'n'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsRegularSqlIdentifier(c.name), c.regular) << c.name;
}

TEST(SqlNames, OtherNamesAreBracketed)
{
    const std::string trailBracket = Cp("乚");   // its second byte is "]"
    ASSERT_EQ(trailBracket, "\x81]");
    const std::string fourBytes = Cp("\xF0\xA0\x80\x80");   // U+20000
    ASSERT_EQ(fourBytes.size(), 4u);
    // Only "]" is doubled: "[x]" becomes "[", "[x", "]]" and "]". A "]" byte inside a character
    // must stay single, or the character is broken. In "\x81 ]" the first byte forms no pair, so
    // the real bracket after it is still doubled.
    struct Case { std::string name, written; } cases[] = {
        {"Staff", "Staff"},
        {"Order Details", "[Order Details]"},
        {"a]b", "[a]]b]"},
        {"]", "[]]]"},
        {"[x]", "[[x]]]"},
        {"select", "[select]"},
        {"KEY", "[KEY]"},
        {"1st", "[1st]"},
        {"#tmp", "[#tmp]"},
        {Cp("员工档案"), "[" + Cp("员工档案") + "]"},
        {trailBracket, "[" + trailBracket + "]"},                   // part of the character, not doubled
        {trailBracket + "]", "[" + trailBracket + "]]]"},
        {fourBytes + "]", "[" + fourBytes + "]]]"},
        {"\x81 ]", "[\x81 ]]]"},                                    // an invalid byte stands alone
        {"a\x81", "[a\x81]"},
        {std::string(129, 'n'), "[" + std::string(129, 'n') + "]"},
    };
    for (const auto& c : cases) EXPECT_EQ(SqlName(c.name), c.written) << CodePageToUtf8(c.name);
}

}  // namespace
}  // namespace scribant
