#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/TableColumns.h"

namespace scribant {

// The lists one pass over a table's columns gives the insert and update
// functions; for columns ID int, Name varchar:
struct ColumnLists {
    std::string names;        // "ID, Name"                    the insert's column list
    std::string values;       // " %d,  %s"                    the insert's values
    std::string assignments;  // "ID= %d, Name= %s"            the update's set list
    std::string formatArgs;   // "ID, QuotedStr(Name)"         the Format arguments
    std::string params;       // "const ID: Integer; Name: string"
};

// Text columns are quoted in the Format arguments, so a value cannot end the
// SQL string. `lastArg`, when not empty, follows the columns' Format
// arguments. Without columns every list is empty.
ColumnLists PassColumns(const std::vector<Column>& columns, std::string_view lastArg = {});

}  // namespace scribant
