#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/MethodModel.h"

namespace scribant {

// The lists one pass over the values a method writes gives the Delphi
// insert and update functions; for columns ID int, Name varchar, Pay float:
struct ColumnLists {
    std::string names;        // "ID, Name, Pay"                    the insert's column list
    std::string values;       // " %d,  %s,  %s"                    the insert's values
    std::string assignments;  // "ID= %d, Name= %s, Pay= %s"        the update's set list
    std::string formatArgs;   // "ID, QuotedStr(Name), SqlFloat(Pay)" the Format arguments
    std::string params;       // "const ID: Integer; Name: string; Pay: Double"
};

// Names and assignments use the columns' SQL names, the parameters and
// arguments their Pascal names; a parameter spelled apart from its column
// carries the column's name in a comment. Text values are quoted in the
// Format arguments, so a value cannot end the SQL string. `lastArg`, when
// not empty, follows the values' Format arguments. Without values every list
// is empty.
ColumnLists PassColumns(const std::vector<StatementValue>& written, std::string_view lastArg = {});

// A value as a Format argument of Delphi's SQL text, through the writer of
// its kind, or its null helper when it may be Null: ID, QuotedStr(Name),
// 'N' + QuotedStr(Title), SqlFloat(Pay), SqlBinary(Logo), SqlNullInt(ReportsTo).
std::string SqlTextArg(const StatementValue& value);

// The parameters of the values: "const ID: Integer; Name: string; Pay: Double".
std::string ParamList(const std::vector<StatementValue>& values);

// A method's parameters, the same in both profiles: the key's texts (show,
// update, delete), the written columns' values (insert, update) and the out
// parameter of an insert's identity value:
//   "const SID: string; const ID: Integer; Name: string"   (update)
std::string MethodParams(const TableCode& table, const MethodModel& method);
// The same with the written values' parameters already listed (ParamList,
// or PassColumns' params).
std::string MethodParams(const TableCode& table, const MethodModel& method, std::string_view writtenParams);

}  // namespace scribant
