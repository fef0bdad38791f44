#pragma once

#include "core/FragmentBuffers.h"
#include "dataaccess/MethodModel.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The show method, then the insert, update and delete functions of a table,
// in the profile's way, then the helpers they write values with. A table
// without a key gets no update or delete, one without a column to write no
// update; comments in the declarations say what was left out and why.
// `methods` is the table's model (ModelMethods), which the profile's
// emitter renders.
void GenDataAccess(FragmentBuffers& buffers, const MethodTarget& target, const TableMethods& methods,
                   OutputProfile profile = OutputProfile::Delphi7);

}  // namespace scribant
