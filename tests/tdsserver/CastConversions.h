#pragma once

#include "TsqlLexer.h"

#include <vector>

namespace scribant::tds {

// CAST(x AS t) and CONVERT(t, x[, style]) to a type whose values SQL Server
// reads from text by its own rules (TextConversionOf in SqlServerTypes.h:
// dates and times, money, decimal and numeric; char, varchar and text only
// when the database has a code page) become calls of ConversionFunctions.h.
// Other casts stay for SQLite.
void ConvertCasts(std::vector<SqlToken>& tokens, bool codePage);

}  // namespace scribant::tds
