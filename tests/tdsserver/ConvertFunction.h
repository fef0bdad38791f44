#pragma once

struct sqlite3;

namespace scribant::tds {

// tsql_convert(type, value[, style]), which CONVERT becomes: a value turned
// into text as SQL Server writes it, for the styles generated programs use
// (126: a date and time in ISO 8601 with a T; 2: a number as money with four
// decimals, no separators; a float with its every digit and no exponent);
// text, such as a stored money or decimal value, stays as it is, and so do
// values converted to other types.
void AddConvertFunction(sqlite3* db);

}  // namespace scribant::tds
