#pragma once

struct sqlite3;

namespace scribant::tds {

// tsql_convert(type, value[, style]), which CONVERT becomes: a value turned
// into text as SQL Server writes it, for the styles generated programs use
// (126: a date and time in ISO 8601 with a T; 2: money with four decimals,
// no separators; a number with its every digit and no exponent); decimal(p,
// s) rounds a number to s places and keeps them; other target types take the
// value as it is.
void AddConvertFunction(sqlite3* db);

}  // namespace scribant::tds
