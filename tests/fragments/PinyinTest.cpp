#include "fragments/Pinyin.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace scribant {
namespace {

TEST(Pinyin, FirstMandarinReadingWithoutTones)
{
    struct Case { char32_t codePoint; std::string_view pinyin; } cases[] = {
        {U'员', "yuan"}, {U'工', "gong"}, {U'档', "dang"}, {U'案', "an"}, {U'姓', "xing"}, {U'名', "ming"},
        {U'绿', "lv"}, {U'女', "nv"}, {U'略', "lve"},  // ü is written v
        {U'行', "xing"}, {U'长', "zhang"},             // several readings: the first
        {U'呣', "m"}, {U'嗯', "n"},                     // syllables without a vowel
        {0x3400, "qiu"},                               // the table's first entry
        {0x30EDE, "biang"},                            // and its last
        {0x20000, "he"}, {0x2F835, "hui"},             // beyond the BMP
        {0xFA18, "li"},                                // a compatibility ideograph
        {U'a', ""}, {U'é', ""}, {0x3007, ""},          // not Han, or Han without a reading
        {0x3402, ""}, {0x30EDF, ""}, {0x10FFFF, ""}, {0x110000, ""}, {0xFFFFFFFF, ""},
    };
    for (const auto& c : cases) {
        char label[16];
        std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(c.codePoint));
        EXPECT_EQ(PinyinOf(c.codePoint), c.pinyin) << label;
    }
}

}  // namespace
}  // namespace scribant
