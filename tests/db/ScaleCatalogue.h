#pragma once

#include <string>

namespace scribant::testing {

// A SQLite fixture script (run after catalogue.sql) for the catalogue at
// scale: `tables` tables named T000001 ..., each of one int column ID, and
// the table Wide of 1,024 int columns named Column_With_A_Rather_Long_Name_0001
// ... 1024. No table has a key.
std::string ScaleCatalogue(int tables);

// The tables T000001 ... of a peer server's database scaletest: creating a
// hundred thousand, as the test server holds, takes hours on a real server.
inline constexpr int kPeerScaleTables = 1000;

}  // namespace scribant::testing
