#pragma once

#include "core/Inputs.h"
#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

// The data-access stage: when a table is named, reads its columns from
// `columns` and writes the show, insert, update and delete methods.
void actDBSetExecute(SessionState& state, const DataAccessInputs& inputs, ColumnSource* columns);

}  // namespace scribant
