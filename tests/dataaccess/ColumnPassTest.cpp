#include "dataaccess/ColumnPass.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;

struct PassCase {
    std::string name;
    std::vector<Column> columns;
    std::string lastArg;
    ColumnLists lists;
};

TEST(PassColumns, BuildsEveryListInOnePass)
{
    const PassCase cases[] = {
        {"staff", {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}, "",
         {"ID, Name, Pay", " %d,  %s,  %f", "ID= %d, Name= %s, Pay= %f", "ID, QuotedStr(Name), Pay",
          "const ID: Integer; Name: string; Pay: Single"}},
        {"staff with a last argument", {{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}, "QuotedStr(SID)",
         {"ID, Name, Pay", " %d,  %s,  %f", "ID= %d, Name= %s, Pay= %f", "ID, QuotedStr(Name), Pay, QuotedStr(SID)",
          "const ID: Integer; Name: string; Pay: Single"}},
        {"one column", {{"Code", "char"}}, "", {"Code", " %s", "Code= %s", "QuotedStr(Code)", "const Code: string"}},
        {"one column with a last argument", {{"N", "bigint"}}, "QuotedStr(SID)",
         {"N", " %d", "N= %d", "N, QuotedStr(SID)", "const N: Integer"}},
        // Nothing is cut and nothing added: no "const", no SID.
        {"no columns", {}, "", {"", "", "", "", ""}},
        {"no columns with a last argument", {}, "QuotedStr(SID)", {"", "", "", "", ""}},
        {"other kinds are written like strings", {{"M", "money"}, {"B", "bit"}, {"X", ""}}, "",
         {"M, B, X", " %s,  %s,  %s", "M= %s, B= %s, X= %s", "QuotedStr(M), QuotedStr(B), QuotedStr(X)",
          "const M: string; B: string; X: string"}},
        {"duplicate names", {{"A", "int"}, {"A", "int"}}, "",
         {"A, A", " %d,  %d", "A= %d, A= %d", "A, A", "const A: Integer; A: Integer"}},
        {"question marks in names and types", {{"a?b", "int"}, {"c", "in?t"}}, "",
         {"a?b, c", " %d,  %s", "a?b= %d, c= %s", "a?b, QuotedStr(c)", "const a?b: Integer; c: string"}},
        {"a column named SID", {{"SID", "varchar"}}, "QuotedStr(SID)",
         {"SID", " %s", "SID= %s", "QuotedStr(SID), QuotedStr(SID)", "const SID: string"}},
        {"Chinese name", {{Cp("工资"), "REAL"}}, "",
         {Cp("工资"), " %f", Cp("工资= %f"), Cp("工资"), Cp("const 工资: Single")}},
        {"separators inside names stay", {{"a, ", "int"}, {"b; ", "int"}}, "",
         {"a, , b; ", " %d,  %d", "a, = %d, b; = %d", "a, , b; ", "const a, : Integer; b; : Integer"}},
    };
    for (const auto& c : cases) {
        const ColumnLists lists = PassColumns(c.columns, c.lastArg);
        EXPECT_EQ(lists.names, c.lists.names) << c.name;
        EXPECT_EQ(lists.values, c.lists.values) << c.name;
        EXPECT_EQ(lists.assignments, c.lists.assignments) << c.name;
        EXPECT_EQ(lists.formatArgs, c.lists.formatArgs) << c.name;
        EXPECT_EQ(lists.params, c.lists.params) << c.name;
    }
}

}  // namespace
}  // namespace scribant
