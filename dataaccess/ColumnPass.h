#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/TableCode.h"

namespace scribant {

// The lists one pass over a table's columns gives the insert and update
// functions; for columns ID int, Name varchar, Pay float:
struct ColumnLists {
    std::string names;        // "ID, Name, Pay"                    the insert's column list
    std::string values;       // " %d,  %s,  %s"                    the insert's values
    std::string assignments;  // "ID= %d, Name= %s, Pay= %s"        the update's set list
    std::string formatArgs;   // "ID, QuotedStr(Name), SqlFloat(Pay)" the Format arguments
    std::string params;       // "const ID: Integer; Name: string; Pay: Double"
};

// Only the columns insert and update write are listed; a column that allows
// NULL has a Variant parameter written by its null helper. Names and
// assignments use the columns' SQL names, the parameters and arguments their
// Pascal names; a parameter spelled apart from its column
// carries the column's name in a comment. Text values are quoted in the
// Format arguments, so a value cannot end the SQL string. `lastArg`, when not
// empty, follows the columns' Format arguments. Without written columns every
// list is empty.
ColumnLists PassColumns(const std::vector<ColumnCode>& columns, std::string_view lastArg = {});

}  // namespace scribant
