#pragma once

#include <string>
#include <vector>

#include "tests/roundtrip/TableTrials.h"

namespace scribant::testing {

// A value as a Pascal argument of the column's parameter: Null, a number,
// or a string literal (code-page text; a binary column's bytes outside
// printable ASCII as "#" codes).
std::string PascalArgument(const TrialColumn& column, const Value& value);

// The arguments a driver passes for the columns insert and update write, in
// column order, joined by ", ".
std::string WrittenArguments(const TableTrial& trial, RowTag row);

// The key's arguments as strings, joined by ", "; an identity column's value
// is the expression `identity` (a variable or literal the driver has).
std::string KeyArguments(const TableTrial& trial, RowTag row, const std::string& identity);

// The Pascal type of the identity column's out parameter.
std::string IdentityType(const TableTrial& trial);

}  // namespace scribant::testing
