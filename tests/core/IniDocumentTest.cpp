/*
 * Checks edits to INI text held in memory: Get finds keys regardless of case, Set rewrites or adds
 * one line, and the last test parses Text again to prove that writing and reading agree.
 */
#include "core/IniDocument.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

namespace scribant {
namespace {

TEST(IniDocument, ReadsLikeTheProfileFunctions)
{
    const IniDocument ini(
        "; comment\r\n[other]\r\nTitle=wrong\r\n[ System ]\r\n  title  =  My Tool  \r\nQuoted=\"  padded \"\r\n"
        "Single='x'\r\nEmpty=\r\nTitle=second\r\n");
    EXPECT_EQ(ini.Get("SYSTEM", "Title"), "My Tool");  // case, blanks, first key wins
    EXPECT_EQ(ini.Get("system", "QUOTED"), "  padded ");
    EXPECT_EQ(ini.Get("SYSTEM", "Single"), "x");
    EXPECT_EQ(ini.Get("SYSTEM", "Empty"), "");
    EXPECT_EQ(ini.Get("SYSTEM", "Missing"), std::nullopt);
    EXPECT_EQ(ini.Get("Nowhere", "Title"), std::nullopt);
}

TEST(IniDocument, SetChangesOnlyItsKeyLine)
{
    const std::string before =
        "; keep me\n[SYSTEM]\nTitle=Mine\nprgname = Old ; not a comment\n\n[Other]\nPrgName=stays\r\n";
    IniDocument ini(before);
    ini.Set("SYSTEM", "PrgName", "New");
    ini.Set("SYSTEM", "UnitName", "U2");
    // The old value runs to the line end, so "; not a comment" goes with it. The replaced line
    // keeps its LF; the added one ends in CRLF and goes before the section's trailing blank line.
    EXPECT_EQ(ini.Text(),
              "; keep me\n[SYSTEM]\nTitle=Mine\nPrgName=New\nUnitName=U2\r\n\n[Other]\nPrgName=stays\r\n");
}

TEST(IniDocument, AddsAMissingSectionAtTheEnd)
{
    // No line break follows x=1, so Set must add one first, or the new header would join that
    // line.
    IniDocument ini("[A]\nx=1");
    ini.Set("SYSTEM", "PrgName", "P");
    EXPECT_EQ(ini.Text(), "[A]\nx=1\r\n[SYSTEM]\r\nPrgName=P\r\n");

    IniDocument empty;
    empty.Set("SYSTEM", "A", "1");
    empty.Set("SYSTEM", "B", "2");
    EXPECT_EQ(empty.Text(), "[SYSTEM]\r\nA=1\r\nB=2\r\n");
}

TEST(IniDocument, ValuesRoundTripWhole)
{
    // Get strips outer blanks and a pair of quotes, so values like these survive only if Set
    // guards them.
    for (std::string value : {std::string(" lead"), std::string("trail\t"), std::string("\"q\""), std::string("'s'"),
                              std::string("a=b;c"), testing::Cp("员工信息 管理"), std::string(5000, 'x'),
                              std::string("")}) {
        IniDocument ini;
        ini.Set("SYSTEM", "Key", value);
        EXPECT_EQ(IniDocument(ini.Text()).Get("SYSTEM", "Key"), value) << ini.Text();
    }
}

}  // namespace
}  // namespace scribant
