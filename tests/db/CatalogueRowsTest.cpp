// Catalogue rows put together without a server: which spelling of a name is
// its declared one, and which key finds a row.
#include "db/CatalogueRows.h"

#include <gtest/gtest.h>

namespace scribant {
namespace {

TEST(CatalogueRows, NamesTakeTheirDeclaredSpelling)
{
    struct Case {
        const char* name;
        std::vector<std::string> declared;
        const char* expected;
    };
    const Case cases[] = {
        {"companyname", {"CompanyID", "CompanyName"}, "CompanyName"},  // a view that gives lower case
        {"CompanyName", {"CompanyName"}, "CompanyName"},
        {"a", {"a", "A"}, "a"},                 // a case-sensitive server's own two columns
        {"b", {"B", "B "}, "B"},
        {"x", {"X", "x2"}, "X"},
        {"mixed", {"MIXED", "Mixed"}, "mixed"},  // two candidates: neither is surely its own
        {"gone", {"Other"}, "gone"},            // no declared name: kept as given
        {"员工", {"员工"}, "员工"},
    };
    for (const Case& c : cases) EXPECT_EQ(DeclaredSpelling(c.name, c.declared), c.expected) << c.name;
}

TEST(CatalogueRows, TheKeyIsTheFirstThatFindsOneRow)
{
    TableRowsById tables;
    AddColumnRows(tables, {{"7", "1", "ID", "int", "0", "1", "0"},
                           {"7", "2", "Code", "varchar", "1", "0", "0"},
                           {"7", "3", "Line", "int", "0", "0", "0"},
                           {"8", "1", "X", "int", "1", "0", "0"}});
    // Keys by rank, name, position: a unique constraint over a nullable
    // column cannot find one row; the unique index of NOT NULL columns can.
    AddKeyRows(tables, {{"7", "1", "UQ_Code", "2", "1"},
                        {"7", "2", "AK_Line", "3", "1"},
                        {"7", "2", "AK_Line", "1", "2"},
                        {"9", "0", "PK_Gone", "1", "1"}});  // a table not read is ignored
    EXPECT_EQ(ChooseKey(tables.at("7")), (std::vector<std::string>{"Line", "ID"}));
    EXPECT_TRUE(ChooseKey(tables.at("8")).empty());

    // A primary key over a nullable column (as some servers report one) and
    // one naming a column that is not there.
    AddKeyRows(tables, {{"8", "0", "PK_X", "1", "1"}});
    EXPECT_EQ(ChooseKey(tables.at("8")), (std::vector<std::string>{"X"}));
    TableRowsById missing;
    AddColumnRows(missing, {{"5", "1", "A", "int", "0", "0", "0"}});
    AddKeyRows(missing, {{"5", "0", "PK", "1", "1"}, {"5", "0", "PK", "4", "2"}});
    EXPECT_TRUE(ChooseKey(missing.at("5")).empty());
}

}  // namespace
}  // namespace scribant
