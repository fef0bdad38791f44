/*
 * Retypes a catalogue column by column through the single-type overload; only a built-in
 * hierarchyid, geography or geometry changes, its name matched in either case.
 */
#include "tests/peer/Babelfish.h"

#include "core/Text.h"

namespace scribant::testing {

FixtureType ForBabelfish(const FixtureType& type)
{
    // An alias type named geography has a schema and stays.
    if (!type.schema.empty()) return type;
    if (EqualsIgnoringAsciiCase(type.name, "hierarchyid")) return {"", "varbinary", 892, 0, 892};
    if (EqualsIgnoringAsciiCase(type.name, "geography") || EqualsIgnoringAsciiCase(type.name, "geometry"))
        return {"", "varbinary", -1, 0, -1};
    return type;
}

FixtureCatalogue ForBabelfish(FixtureCatalogue catalogue)
{
    for (FixtureTable& table : catalogue.tables)
        for (FixtureColumn& column : table.columns) column.type = ForBabelfish(column.type);
    return catalogue;
}

}  // namespace scribant::testing
