#include "core/DfmLiteral.h"

#include <gtest/gtest.h>

#include "core/CodePage.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

TEST(DfmLiteral, EncodesRunsAndCodes)
{
    struct Case { std::string text; std::string literal; } cases[] = {
        {"", ""},
        {"Param1", "'Param1'"},
        {Cp("设置1"), "#35774#32622'1'"},
        {Cp("1设"), "'1'#35774"},
        {Cp("设"), "#35774"},
        {Cp("员工信息"), "#21592#24037#20449#24687"},
        {"a?b%c", "'a?b%c'"},                        // "?" and "%" stay in the run
        {"it's", "'it''s'"},                           // an apostrophe is doubled
        {"'", "''''"},
        {"a\tb\r\n\x7F", "'a'#9'b'#13#10#127"},        // control characters as codes
        {Cp("\xF0\x9F\x98\x80"), "#55357#56832"},       // outside the BMP: two surrogates
        {Cp("　x"), "#12288'x'"},                       // full-width space
    };
    for (const auto& c : cases) EXPECT_EQ(DfmLiteral(c.text), c.literal) << CodePageToUtf8(c.text);
}

// A numbered literal equals the literal of the text with the number appended.
TEST(NumberedDfmLiteral, EqualsTheLiteralOfTextAndNumber)
{
    for (const std::string& text : {std::string(""), std::string("Param"), std::string("it'"), Cp("设置"),
                                   Cp("保存?'"), std::string("a\tb"), std::string("x\x80")}) {
        NumberedText numbered = NumberedDfmLiteral(text);
        for (const int n : {1, 9, 10, 9999})
            EXPECT_EQ(numbered.For(n), DfmLiteral(text + std::to_string(n))) << CodePageToUtf8(text) << n;
    }
}

TEST(DfmLiteral, InvalidBytesBecomeReplacementCodesNotSilence)
{
    // 0x80 and 0xFF start no GB18030 sequence; a lone lead byte at the end is incomplete.
    EXPECT_EQ(DfmLiteral("a\x80" "b"), "'a'#65533'b'");
    EXPECT_EQ(DfmLiteral("\xFF"), "#65533");
    EXPECT_EQ(DfmLiteral("x\xC9"), "'x'#65533");
}

TEST(DfmStringValue, NeverLeavesAPropertyWithoutValue)
{
    EXPECT_EQ(DfmStringValue(""), "''");
    EXPECT_EQ(DfmStringValue("Form1"), "'Form1'");
}

}  // namespace
}  // namespace scribant
