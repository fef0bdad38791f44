#pragma once

#include "core/Inputs.h"
#include "core/SessionState.h"

namespace scribant {

// The control-set stage: places the requested labels, edits, buttons, ADO
// connections and queries.
void actCtrlsSetExecute(FragmentBuffers& buffers, const ControlSetInputs& inputs);

}  // namespace scribant
