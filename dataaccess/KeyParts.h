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

}  // namespace scribant
