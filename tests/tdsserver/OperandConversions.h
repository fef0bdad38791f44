#pragma once

#include "ObjectNames.h"
#include "TsqlLexer.h"

#include <vector>

namespace scribant::tds {

// A lone string, number or parameter that an INSERT ... VALUES or an
// UPDATE ... SET writes into a column, or that a comparison (=, <>, <, >,
// <=, >=, [NOT] BETWEEN, [NOT] IN) sets against one, becomes a call of
// ConversionFunctions.h that converts it to the column's type as SQL Server
// does: for date and time, money, decimal and numeric columns (numbers stay
// numbers for date and time columns), and, for values written into char,
// varchar and text columns, through the database's code page when it has one
// (`codePage`). Expressions of more than one value are left alone.
//
// Columns are looked for among the tables the statement names after FROM,
// JOIN, INTO, UPDATE and DELETE, by their name alone or qualified by the
// table's alias or name. `tokens` name tables as SQLite does already
// ("Sales.Order"), and N'...' literals still have their N.
void ConvertOperands(std::vector<SqlToken>& tokens, const ObjectNames& names, bool codePage);

}  // namespace scribant::tds
