#include "dataaccess/ColumnTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace scribant {
namespace {

TEST(ColumnTypeKind, GivesEachTypeAKindThatKeepsItsValuesWhole)
{
    struct Case { std::string type; const ValueKind* kind; } cases[] = {
        {"int", &kIntegerValue}, {"INT", &kIntegerValue}, {"Int", &kIntegerValue}, {"tinyint", &kIntegerValue},
        {"smallint", &kIntegerValue},
        // Wider than Integer: a bigint value would wrap.
        {"bigint", &kInt64Value}, {"BIGINT", &kInt64Value},
        {"float", &kFloatValue}, {"REAL", &kFloatValue}, {"real", &kFloatValue},
        // Exact numbers travel as their decimal text, never through Integer or a float.
        {"decimal", &kTextValue}, {"numeric", &kTextValue}, {"money", &kTextValue}, {"smallmoney", &kTextValue},
        {"char", &kTextValue}, {"nchar", &kTextValue}, {"varchar", &kTextValue}, {"NVarChar", &kTextValue},
        {"text", &kTextValue}, {"smalldatetime", &kTextValue}, {"datetime", &kTextValue}, {"timestamp", &kTextValue},
        {"bit", &kTextValue}, {"uniqueidentifier", &kTextValue}, {"ntext", &kTextValue}, {"image", &kTextValue},
        {"sysname", &kTextValue}, {"sql_variant", &kTextValue}, {"binary", &kTextValue},
        // No trimming, no prefixes, no longer names, nothing for an empty name.
        {"int ", &kTextValue}, {" int", &kTextValue}, {"in", &kTextValue}, {"integer", &kTextValue}, {"", &kTextValue},
        {"float(53)", &kTextValue},
        // Only ASCII letters fold: the full-width "ｉｎｔ" and a NUL inside stay different.
        {"\xA3\xE9\xA3\xEE\xA3\xF4", &kTextValue}, {std::string("int\0", 4), &kTextValue},
    };
    for (const auto& c : cases) EXPECT_EQ(&ColumnTypeKind(c.type), c.kind) << '"' << c.type << '"';
}

}  // namespace
}  // namespace scribant
