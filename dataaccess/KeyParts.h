#pragma once

#include <string>
#include <string_view>

#include "dataaccess/MethodModel.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The pieces of a method that name the table's key, for a key of one column
// (ID) and of two (OrderID, ProductID):

// "const SID: string"    "const SOrderID, SProductID: string"
std::string KeyParams(const TableCode& table);

// The where condition, each key column compared with a value through
// `equals` and `value`:
//   " = ", "%s"   ->  "ID = %s"    "OrderID = %s and ProductID = %s"
//   " = :", ""    ->  ":SID" appended to each: "OrderID = :SOrderID and ..."
std::string KeyCondition(const TableCode& table, std::string_view equals, std::string_view value);

// The key's Format arguments in Delphi's SQL text:
//   "QuotedStr(SID)"  "QuotedStr(SOrderID), QuotedStr(SProductID)"
std::string KeyFormatArgs(const MethodModel& method);

// The columns of the show statement: "*", or each column listed when one
// must be read as text ("ID, cast(Node as nvarchar(4000)) as Node").
std::string SelectList(const TableCode& table);

// A comment in the form class for each of the model's omissions: why the
// table has no update or delete, and why insert and update leave a column
// out (the identity column aside, which insert hands back).
std::vector<std::string> UnwrittenComments(const TableMethods& methods);

}  // namespace scribant
