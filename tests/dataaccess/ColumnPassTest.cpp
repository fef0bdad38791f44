/*
 * Checks PassColumns, which walks a table's written columns once and returns five parallel texts:
 * SQL names, value placeholders, update assignments, Format arguments and Pascal parameters. Each
 * case goes from raw columns through CodeFor, which picks the identifiers, to WrittenBy and
 * PassColumns. The lists must agree in order and number, since Format matches placeholders to
 * arguments by position.
 */
#include "dataaccess/ColumnPass.h"

#include <gtest/gtest.h>

#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

// The lastArg text goes to the end of the Format arguments and into no other list; an update uses
// it for the key in its where clause.
struct PassCase {
    std::string name;
    std::vector<Column> columns;
    std::string lastArg;
    ColumnLists lists;
};

TEST(PassColumns, BuildsEveryListInOnePass)
{
    // Each expected list is ordered as names, values, assignments, formatArgs, params. A
    // placeholder in values carries its own leading space, so after the ", " separator two spaces
    // appear, as in " %d,  %s". Pay takes %s, not a number directive, because SqlFloat returns
    // text.
    const PassCase cases[] = {
        {"staff", {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}, "",
         {"ID, Name, Pay", " %d,  %s,  %s", "ID= %d, Name= %s, Pay= %s", "ID, QuotedStr(Name), SqlFloat(Pay)",
          "const ID: Integer; Name: string; Pay: Double"}},
        {"staff with a last argument", {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}, "QuotedStr(SID)",
         {"ID, Name, Pay", " %d,  %s,  %s", "ID= %d, Name= %s, Pay= %s",
          "ID, QuotedStr(Name), SqlFloat(Pay), QuotedStr(SID)", "const ID: Integer; Name: string; Pay: Double"}},
        {"one column", {{"Code", "char"}}, "", {"Code", " %s", "Code= %s", "QuotedStr(Code)", "const Code: string"}},
        {"one column with a last argument", {{"N", "bigint"}}, "QuotedStr(SID)",
         {"N", " %d", "N= %d", "N, QuotedStr(SID)", "const N: Int64"}},
        // Nothing is cut and nothing added: no "const", no SID.
        {"no columns", {}, "", {"", "", "", "", ""}},
        {"no columns with a last argument", {}, "QuotedStr(SID)", {"", "", "", "", ""}},
        {"other kinds are written as quoted text", {{"M", "money"}, {"B", "bit"}, {"X", ""}}, "",
         {"M, B, X", " %s,  %s,  %s", "M= %s, B= %s, X= %s", "QuotedStr(M), QuotedStr(B), QuotedStr(X)",
          "const M: string; B: string; X: string"}},
        // The second column keeps its SQL name but needs a parameter of its own.
        {"duplicate names", {{"A", "int"}, {"a", "int"}}, "",
         {"A, a", " %d,  %d", "A= %d, a= %d", "A, a_2", "const A: Integer; a_2: Integer { a }"}},
        {"question marks in names and types", {{"a?b", "int"}, {"c", "in?t"}}, "",
         {"[a?b], c", " %d,  %s", "[a?b]= %d, c= %s", "a_b, QuotedStr(c)",
          "const a_b: Integer { a?b }; c: string"}},
        {"a column named SID", {{"SID", "varchar"}}, "QuotedStr(SID)",
         {"SID", " %s", "SID= %s", "QuotedStr(SID_2), QuotedStr(SID)", "const SID_2: string { SID }"}},
        {"Chinese name", {{Cp("工资"), "REAL"}}, "",
         {Cp("[工资]"), " %s", Cp("[工资]= %s"), "SqlFloat(GongZi)", Cp("const GongZi: Double { 工资 }")}},
        {"separators inside names stay inside brackets", {{"a, ", "int"}, {"b; ", "int"}}, "",
         {"[a, ], [b; ]", " %d,  %d", "[a, ]= %d, [b; ]= %d", "a_, b_", "const a_: Integer { a,  }; b_: Integer { b;  }"}},
    };
    for (const auto& c : cases) {
        // The tables have no key, yet a column named SID still becomes SID_2: the name is reserved
        // for the key parameter whether or not a key exists.
        const TableCode table = testing::CodeFor("T", {c.columns, {}});
        // The lists are compared one by one so that a failure shows which of the five went wrong.
        const ColumnLists lists = PassColumns(testing::WrittenBy(table), c.lastArg);
        EXPECT_EQ(lists.names, c.lists.names) << c.name;
        EXPECT_EQ(lists.values, c.lists.values) << c.name;
        EXPECT_EQ(lists.assignments, c.lists.assignments) << c.name;
        EXPECT_EQ(lists.formatArgs, c.lists.formatArgs) << c.name;
        EXPECT_EQ(lists.params, c.lists.params) << c.name;
    }
}

}  // namespace
}  // namespace scribant
