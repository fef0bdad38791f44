#pragma once

#include <optional>
#include <string>

#include "dataaccess/TableColumns.h"

namespace scribant::testing {

// A column as a round trip writes and reads it: the catalogue's facts and
// the sizes syscolumns gives (prec: characters of a text type, digits of a
// number; -1 or 0 for a (max) type).
struct TrialColumn {
    Column column;
    int prec = 0;
    int scale = 0;
    int length = 0;
    bool key = false;      // part of the key the methods find their row by (show's, for a table without one)
    bool written = false;  // insert and update write it
};

// The rows of a round trip: A and B are inserted, B sharing A's key but its
// last column; A is then updated to U.
enum class RowTag { A, B, U };

// A value: NULL, or its text (bytes for a binary column).
using Value = std::optional<std::string>;

// A value that fits the column and differs from the other rows' (so unique
// keys hold), stressing its type: an apostrophe where the type has room for
// one, Chinese characters and U+20000 (outside GBK) in a Unicode text column
// (code-page text), bytes 0, 39 and 255 in binary values, dates before 1950
// and after 2049 with the fractions of a second the type keeps, money with
// four decimals and 15 significant digits, a decimal with all the digits its
// precision allows (38 in a decimal(38,10)), more digits than a Double keeps
// in a bigint, and floats that need all 17 of their digits. Row A writes
// NULL into every column that allows it but the key's.
Value ValueOf(const TrialColumn& column, RowTag row);

// Whether a value read back (ODBC's text: binary as lowercase hex digits)
// is the value written, as the column's type compares: whole and exact
// numbers by their digits, floats as the same binary value (a real as a
// single), dates and times by their digits, char(n) without its padding,
// bytes by their hex, uniqueidentifier without regard to case.
bool SameValue(const TrialColumn& column, const Value& written, const Value& read);

// What a value is on the wire for a check's message.
std::string Shown(const Value& value);

}  // namespace scribant::testing
