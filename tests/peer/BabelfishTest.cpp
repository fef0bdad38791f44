// The makeshifts of the loader on Babelfish: the types it cannot declare
// become varbinary, and nothing else changes.
#include "tests/peer/Babelfish.h"

#include <gtest/gtest.h>

#include "tests/db/SampleDatabases.h"
#include "tests/peer/DdlScript.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace scribant::testing {
namespace {

// Sends single types through the FixtureType overload and compares the declared text, which covers
// the sizes it sets as well: length 892 prints as (892), -1 as (max).
TEST(Babelfish, TypesItCannotDeclareBecomeVarbinary)
{
    // The fields are schema, name, prec, scale and length. The last case fills the schema, which
    // alone keeps it from becoming varbinary(max).
    const std::pair<FixtureType, const char*> cases[] = {
        {{"", "hierarchyid", 0, 0, 892}, "varbinary(892)"},
        {{"", "HierarchyId", 0, 0, 892}, "varbinary(892)"},
        {{"", "geography", 0, 0, -1}, "varbinary(max)"},
        {{"", "geometry", 0, 0, -1}, "varbinary(max)"},
        {{"", "timestamp", 8, 0, 8}, "timestamp"},  // taken once the session allows it
        {{"", "sql_variant", 0, 0, 8016}, "sql_variant"},
        {{"", "xml", 0, 0, -1}, "xml"},
        {{"dbo", "geography", 0, 0, 8}, "[dbo].[geography]"},  // an alias type of that name
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(TypeText(ForBabelfish(type)), text) << text;
}

TEST(Babelfish, OnlyTheColumnsOfThoseTypesChange)
{
    std::vector<std::string> scripts;
    for (const std::string& fixture : AdventureWorks().fixtures) scripts.push_back(tds::LoadFixture(fixture));
    const FixtureCatalogue catalogue = ReadFixtureCatalogue(scripts);
    // ForBabelfish takes the catalogue by value, so the original stays as it was for the
    // comparison below.
    const FixtureCatalogue adapted = ForBabelfish(catalogue);
    std::vector<std::string> changed;
    // One pair of indexes serves both catalogues, because ForBabelfish retypes columns in place
    // and neither adds, drops nor reorders any.
    for (size_t t = 0; t < catalogue.tables.size(); ++t)
        for (size_t c = 0; c < catalogue.tables[t].columns.size(); ++c)
            if (TypeText(adapted.tables[t].columns[c].type) != TypeText(catalogue.tables[t].columns[c].type))
                changed.push_back(catalogue.tables[t].name + "." + catalogue.tables[t].columns[c].name + ":" +
                                  TypeText(adapted.tables[t].columns[c].type));
    // The list follows table order, then column order, so a missing, extra or misplaced change
    // fails alike.
    EXPECT_EQ(changed, (std::vector<std::string>{"Employee.OrganizationNode:varbinary(892)",
                                                 "Address.SpatialLocation:varbinary(max)",
                                                 "Document.DocumentNode:varbinary(892)",
                                                 "ProductDocument.DocumentNode:varbinary(892)"}));
}

}  // namespace
}  // namespace scribant::testing
