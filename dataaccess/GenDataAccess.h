#pragma once

#include <string_view>

#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

// The show method, then the insert, update and delete functions of a table.
// Column labels are numbered from `firstLabelNumber`.
void GenDataAccess(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                   std::string_view queryName, std::string_view connectionName, const TableColumns& table,
                   int firstLabelNumber);

}  // namespace scribant
