#pragma once

#include "ObjectNames.h"
#include "TokenWriter.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace scribant::tds {

// The user table behind the SQLite table `internalName`; none for a table
// the catalogue does not describe.
using ColumnLookup = std::function<const TableName*(std::string_view internalName)>;

// Looks at the columns an INSERT or UPDATE (already in SQLite's dialect)
// writes, as SQL Server does before it runs one: an identity column refuses
// an explicit value (544) and any update (8102), a computed column both
// (271), a timestamp column both (273, 272). An INSERT without a column list
// into a table with such columns gets the list of the others, as SQL Server
// reads its values. Gives the statement to run, or the refusal.
std::variant<std::string, ServerMessage> CheckWrite(const std::string& sql, const ColumnLookup& lookup);

}  // namespace scribant::tds
