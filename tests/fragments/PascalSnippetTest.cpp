#include "fragments/PascalSnippet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace scribant {
namespace {

constexpr std::string_view kFile =
    "// A comment on the first snippet.\n"
    "//@ head\n"
    "begin\n"
    "  {{query}}.Close; \n"
    "  {{query}}.SQL.Text := {{statement}};\n"
    "//@ tail\n"
    "end;\n";

// Holes are filled by name, a name may come back, and the lines keep their
// trailing blanks; a snippet ends at the next line starting with "//".
TEST(PascalSnippet, FillsItsHolesByNameLineByLine)
{
    const PascalSnippet head{kFile, "head"}, tail{kFile, "tail"};
    EXPECT_EQ(head.Holes(), (std::vector<std::string>{"query", "query", "statement"}));
    LineBuffer out;
    AddSnippet(out, head, {{"statement", "voSql_ShowStaff"}, {"query", "qry1"}});
    AddSnippet(out, tail, {});
    EXPECT_EQ(out, (LineList{"begin", "  qry1.Close; ", "  qry1.SQL.Text := voSql_ShowStaff;", "end;"}));
}

// What a snippet file or a call gets wrong is found at once, not written.
TEST(PascalSnippet, RefusesWhatLineTemplatesCannotCarry)
{
    EXPECT_THROW(PascalSnippet(kFile, "missing"), std::logic_error);
    EXPECT_THROW(PascalSnippet("//@ s\n  x := 'a?';\n", "s"), std::logic_error);
    EXPECT_THROW(PascalSnippet("//@ s\n  x := Format('%d', [1]);\n", "s"), std::logic_error);
    LineBuffer out;
    EXPECT_THROW(AddSnippet(out, PascalSnippet(kFile, "head"), {{"query", "q"}}), std::logic_error);
}

}  // namespace
}  // namespace scribant
