#include "fragments/ControlSet.h"

namespace scribant {

void actCtrlsSetExecute(FragmentBuffers&, const ControlSetInputs&) {}

}  // namespace scribant
