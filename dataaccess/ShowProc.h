#pragma once

#include "core/OutputProfile.h"
#include "core/SessionState.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The show method: reads the row whose key column equals SID into one edit
// per column, and places that edit with a label captioned with the column
// name. The labels are numbered from `firstLabelNumber`, so they follow
// labels placed before; column k sits at top 20 * k.
void GenShowProc(FragmentBuffers& buffers, const MethodTarget& target, int firstLabelNumber);

// The label and the edit of each column, in the profile's form-file dialect.
void PlaceColumnComponents(FragmentBuffers& buffers, const TableCode& table, int firstLabelNumber,
                           OutputProfile profile);

}  // namespace scribant
