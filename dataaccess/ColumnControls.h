#pragma once

#include "core/FragmentBuffers.h"
#include "dataaccess/FormLayout.h"
#include "dataaccess/TableCode.h"
#include "fragments/ComponentWriters.h"

namespace scribant {

// The label and the edit of each column, where the layout puts them, in the
// profile's form-file dialect. The labels are captioned with the column
// names and numbered from `firstLabelNumber`, after the labels placed
// before; the edits start with their names as text, or empty.
void PlaceColumnControls(FragmentBuffers& buffers, const TableCode& table, const FormLayout& layout,
                         int firstLabelNumber, EditText editText, OutputProfile profile);

}  // namespace scribant
