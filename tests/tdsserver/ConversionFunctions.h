#pragma once

#include "SessionFunctions.h"

struct sqlite3;

namespace scribant::tds {

// Adds the functions through which statements convert values as SQL Server
// does (see TextConversionOf in SqlServerTypes.h), with the session's date
// order and the database's code page at hand:
//   scribant_convert(value, xtype, prec, scale, style, source)
// for a literal or a parameter: `source` is the type the literal is written
// in ('varchar', 'nvarchar', 'int', 'numeric'), or '' for a parameter, whose
// value gives it; and
//   scribant_convert_value(value, xtype, prec, scale, style)
// for any other expression, which may be a date or time the server stored:
// text that begins as such a value ('yyyy-mm-dd') is read as year, month,
// day under every date order. `style` is CONVERT's (0: none); its date
// styles fix the date order (101 mdy, 103 dmy, 120 ymd ...). A value that
// does not convert fails the statement with SQL Server's error: 241 or 242
// for dates, 235 or 8115 for money, 8114 or 8115 for decimal and numeric.
// Money and decimals come out as text with the target's scale, as exact
// columns keep them (StoredNumbers.h). NULL stays NULL, and values of other
// kinds than text and numbers pass unchanged. Throws std::runtime_error when SQLite refuses one.
void AddConversionFunctions(sqlite3* db, EngineState& state);

}  // namespace scribant::tds
