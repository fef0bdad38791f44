// The key each kind of table gets from the catalogue, the columns the server
// fills, those that allow NULL, and how a table of another schema is named.
#include "db/Catalogue.h"

#include "tests/db/ServerFixture.h"

namespace scribant {
namespace {

class Keys : public testing::EachCatalogue {
protected:
    void SetUp() override
    {
        EachCatalogue::SetUp();
        StartServer({"catalogue.sql", "keys.tsql"});
        link.Open(LinkPath());
    }
};

TEST_P(Keys, EachTableIsFoundByItsPrimaryKeyElseItsFirstUniqueKeyOfNotNullColumns)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Single", {"ID"}},
        {"Composite", {"Line", "OrderID"}},    // in key order, not column order
        {"ByConstraint", {"Code", "Part"}},    // a unique constraint
        {"ByIndex", {"Serial"}},               // a unique index
        {"NullableUnique", {}},                // NULL can repeat, so no row is found by it
        {"Keyless", {}},
        {"Archive.Single", {"OldID"}},
    };
    for (const auto& [table, key] : cases) EXPECT_EQ(ReadTableColumns(link.Connection(), table).keyColumns, key) << table;
}

TEST_P(Keys, ServerFilledAndNullableColumnsAreMarked)
{
    const TableColumns single = ReadTableColumns(link.Connection(), "Single");
    ASSERT_EQ(single.columns.size(), 2u);
    EXPECT_TRUE(single.columns[0].identity && !single.columns[0].nullable);
    EXPECT_TRUE(!single.columns[1].identity && single.columns[1].nullable);

    const TableColumns composite = ReadTableColumns(link.Connection(), "Composite");
    ASSERT_EQ(composite.columns.size(), 4u);
    EXPECT_TRUE(composite.columns[2].computed) << composite.columns[2].name;
    EXPECT_EQ(composite.columns[3].type, "timestamp");
    EXPECT_FALSE(composite.columns[0].identity || composite.columns[0].computed || composite.columns[0].nullable);
}

// dbo's Single is named bare and qualified in statements, since Archive has a
// table of that name too; Archive's is qualified and its methods carry the
// schema.
TEST_P(Keys, TablesOfOtherSchemasAreNamedApart)
{
    EXPECT_EQ(LoadTableList(link.Connection()),
              (std::vector<std::string>{"ByConstraint", "ByIndex", "Composite", "Keyless", "NullableUnique", "Single",
                                        "Archive.Single"}));
    const TableColumns own = ReadTableColumns(link.Connection(), "Single");
    EXPECT_EQ(own.schema, "dbo");
    EXPECT_EQ(own.codeName, "");
    const TableColumns archived = ReadTableColumns(link.Connection(), "archive.single");
    EXPECT_EQ(archived.schema, "Archive");
    EXPECT_EQ(archived.name, "Single");
    EXPECT_EQ(archived.codeName, "Archive.Single");
    EXPECT_EQ(ReadTableColumns(link.Connection(), "Composite").schema, "");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Keys, testing::kEachCatalogue, testing::CatalogueName);

}  // namespace
}  // namespace scribant
