#pragma once

#include <string_view>
#include <vector>

#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

// The functions that change the table, each running one statement through the
// query inside a transaction of the connection and returning whether it
// succeeded. Insert and update take one parameter per column; update and
// delete find their row by the key column equal to SID.

void GenInsertFunc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                   std::string_view queryName, std::string_view connectionName, const std::vector<Column>& columns);

void GenUpdateFunc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                   std::string_view keyColumn, std::string_view queryName, std::string_view connectionName,
                   const std::vector<Column>& columns);

void GenDelFunc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                std::string_view keyColumn, std::string_view queryName, std::string_view connectionName);

}  // namespace scribant
