#pragma once

#include "SqlValue.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace scribant::tds {

// Money, smallmoney, decimal and numeric columns keep their values in SQLite
// as text, "-1234.5000", so that all 38 digits SQL Server keeps survive (a
// double keeps 15). Their columns have SQLite's TEXT affinity, so a number
// SQLite computes or compares becomes text too, and this collation, which
// compares such texts by the numbers they write, so that =, <, ORDER BY,
// keys and unique indexes see the numbers rather than the characters.
inline constexpr std::string_view kExactCollation = "scribant_exact";

// Adds kExactCollation: numbers in order of value, "1.5" equal to "1.50";
// text that is no number after every number, by its bytes. Throws
// std::runtime_error when SQLite refuses it.
void AddExactCollation(sqlite3* db);

// A number as plain text with every digit: an optional "-", the whole part
// without leading zeros ("0" when it has none), and a fraction, if any,
// without trailing zeros; "12.5", "-0.001", "7". Reads integers, floats and
// text of the form [+-]digits[.digits][e[+-]digits] (as SQLite writes a
// float as text). Nothing for anything else.
std::optional<std::string> PlainNumber(const SqlValue& value);

}  // namespace scribant::tds
