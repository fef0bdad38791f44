#pragma once

#include "core/Inputs.h"
#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

// The data-access stage: when a table is named (trimmed), reads its columns
// from `columns` and writes the show, insert, update and delete methods for
// the form of the session, numbering the column labels after the
// `labelsPlaced` labels already on the form. Without a table name it does
// nothing. Throws ScribantError naming the table when there is no column
// source or the table has no columns (it may no longer exist).
void actDBSetExecute(SessionState& state, const DataAccessInputs& inputs, ColumnSource* columns, int labelsPlaced);

}  // namespace scribant
