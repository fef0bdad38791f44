#pragma once

#include "core/Inputs.h"
#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"
#include "fragments/ControlSet.h"

namespace scribant {

// The data-access stage: when a table is named (trimmed), reads its columns
// from `columns` and writes the show, insert, update and delete methods for
// the form of the session. The query and connection they work through are
// added to the form when the control set did not place them; the column
// labels are numbered after the control set's. Without a table name it does
// nothing. Throws ScribantError naming the table when there is no column
// source or the table has no columns (it may no longer exist).
// The style says which profile's components and methods to write. Returns
// what the user should know of the methods (a table without a key gets no
// update or delete), or an empty text.
std::string actDBSetExecute(SessionState& state, const DataAccessInputs& inputs, ColumnSource* columns,
                            const PlacedComponents& placed, const ComponentStyle& style = {});

// The notice for a table that has no key to find one row by.
std::string KeylessNotice(const std::string& tableName);

}  // namespace scribant
