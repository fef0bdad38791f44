#pragma once

#include "core/SessionState.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The show method, then the insert, update and delete functions of a table,
// in the profile's way (Delphi 7: then the float helper when a column needs
// it). Column labels are numbered from `firstLabelNumber`.
void GenDataAccess(FragmentBuffers& buffers, const MethodTarget& target, int firstLabelNumber,
                   OutputProfile profile = OutputProfile::Delphi7);

}  // namespace scribant
