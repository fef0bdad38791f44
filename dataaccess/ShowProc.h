#pragma once

#include <string_view>
#include <vector>

#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

// The show method: reads the row whose key column equals SID into one edit
// per column, and places that edit (edt + column name) with a label captioned
// with the column name. The labels are numbered from `firstLabelNumber`, so
// they follow labels placed before; column k sits at top 20 * k.
void GenShowProc(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                 std::string_view keyColumn, std::string_view queryName, const std::vector<Column>& columns,
                 int firstLabelNumber);

}  // namespace scribant
