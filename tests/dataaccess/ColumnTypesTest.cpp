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
        {"decimal", &kDecimalValue}, {"numeric", &kDecimalValue}, {"money", &kDecimalValue},
        {"smallmoney", &kDecimalValue},
        {"char", &kTextValue}, {"nchar", &kTextValue}, {"varchar", &kTextValue}, {"NVarChar", &kTextValue},
        {"text", &kTextValue}, {"smalldatetime", &kTextValue}, {"datetime", &kTextValue},
        {"bit", &kTextValue}, {"uniqueidentifier", &kTextValue}, {"ntext", &kTextValue},
        {"sysname", &kTextValue}, {"sql_variant", &kTextValue},
        // The types SQL Server 2005 and later add travel as their text too.
        {"date", &kTextValue}, {"time", &kTextValue}, {"datetime2", &kTextValue}, {"datetimeoffset", &kTextValue},
        {"xml", &kTextValue}, {"hierarchyid", &kTextValue},
        // Bytes, which the server will not take from text, go as 0x literals.
        {"binary", &kBinaryValue}, {"varbinary", &kBinaryValue}, {"IMAGE", &kBinaryValue},
        {"timestamp", &kBinaryValue}, {"rowversion", &kBinaryValue},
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
