#pragma once

#include "core/SessionState.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The functions that change the table, each running one statement through the
// query inside a transaction of the connection and returning whether it
// succeeded. Insert and update take one parameter per column; update and
// delete find their row by the key column equal to SID.

void GenInsertFunc(FragmentBuffers& buffers, const MethodTarget& target);
void GenUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target);
void GenDelFunc(FragmentBuffers& buffers, const MethodTarget& target);

// The helper the insert and update functions write floating values with:
// every significant digit (the shortest text that reads back as the same
// Double) and "." whatever the machine's decimal separator, using only what
// Delphi 7's run-time library has.
void GenSqlFloatFunc(FragmentBuffers& buffers, std::string_view formName);

}  // namespace scribant
