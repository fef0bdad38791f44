/*
 * Builds SQL text that fills sysobjects and syscolumns from recursive counters, so the script
 * stays short however many tables it makes. Ids keep each table's columns with it: numbered tables
 * start at 10000001, and Wide's 9000000 lies below them all.
 */
#include "tests/db/ScaleCatalogue.h"

namespace scribant::testing {

std::string ScaleCatalogue(int tables)
{
    const std::string count = std::to_string(tables);
    // The counter yields 1 before its bound is tested, so a count of 0 still makes T000001.
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + count + ")\n"
           "INSERT INTO sysobjects (id, name, xtype, type, info, parent_obj)\n"
           "SELECT 10000000 + i, printf('T%06d', i), 'U ', 'U ', 1, 0 FROM n;\n"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + count + ")\n"
           "INSERT INTO syscolumns (id, name, colid, colorder, xtype, xusertype, prec, scale, length, isnullable)\n"
           "SELECT 10000000 + i, 'ID', 1, 1, 56, 56, 10, 0, 4, 1 FROM n;\n"
           "INSERT INTO sysobjects (id, name, xtype, type, info, parent_obj) VALUES (9000000, 'Wide', 'U ', 'U ', 1024, 0);\n"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1024)\n"
           "INSERT INTO syscolumns (id, name, colid, colorder, xtype, xusertype, prec, scale, length, isnullable)\n"
           "SELECT 9000000, printf('Column_With_A_Rather_Long_Name_%04d', i), i, i, 56, 56, 10, 0, 4, 1 FROM n;\n";
}

}  // namespace scribant::testing
