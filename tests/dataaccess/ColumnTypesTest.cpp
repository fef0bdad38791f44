#include "dataaccess/ColumnTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace scribant {
namespace {

TEST(ColumnTypeKind, SortsTypeNamesIntoKinds)
{
    struct Case { std::string type; int kind; } cases[] = {
        {"int", kIntKind}, {"INT", kIntKind}, {"Int", kIntKind}, {"tinyint", kIntKind}, {"smallint", kIntKind},
        {"bigint", kIntKind}, {"decimal", kIntKind},
        {"float", kFloatKind}, {"REAL", kFloatKind}, {"real", kFloatKind},
        {"char", kStrKind}, {"nchar", kStrKind}, {"varchar", kStrKind}, {"NVarChar", kStrKind}, {"text", kStrKind},
        {"smalldatetime", kStrKind}, {"datetime", kStrKind}, {"timestamp", kStrKind},
        {"numeric", kOtherKind}, {"money", kOtherKind}, {"smallmoney", kOtherKind}, {"bit", kOtherKind},
        {"uniqueidentifier", kOtherKind}, {"ntext", kOtherKind}, {"image", kOtherKind}, {"sysname", kOtherKind},
        {"sql_variant", kOtherKind}, {"binary", kOtherKind}, {"varbinary", kOtherKind},
        // No trimming, no prefixes, no longer names, nothing for an empty name.
        {"int ", kOtherKind}, {" int", kOtherKind}, {"in", kOtherKind}, {"integer", kOtherKind}, {"", kOtherKind},
        {"varchar(50)", kOtherKind},
        // Only ASCII letters fold: the full-width "ｉｎｔ" and a NUL inside stay different.
        {"\xA3\xE9\xA3\xEE\xA3\xF4", kOtherKind}, {std::string("int\0", 4), kOtherKind},
    };
    EXPECT_EQ(kIntKind, 1);
    EXPECT_EQ(kFloatKind, 2);
    EXPECT_EQ(kStrKind, 3);
    EXPECT_EQ(kOtherKind, 0);
    for (const auto& c : cases) EXPECT_EQ(ColumnTypeKind(c.type), c.kind) << '"' << c.type << '"';
}

TEST(InTypeList, ComparesWholeNamesFoldingAsciiCase)
{
    struct Case { std::string name; bool inInts; bool inStrs; } cases[] = {
        {"BIGINT", true, false}, {"big", false, false}, {"char", false, true}, {"nchar", false, true},
        {"cha", false, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InTypeList(c.name, IntTypeNames), c.inInts) << c.name;
        EXPECT_EQ(InTypeList(c.name, StrTypeNames), c.inStrs) << c.name;
    }
    EXPECT_FALSE(InTypeList("int", {}));
}

}  // namespace
}  // namespace scribant
