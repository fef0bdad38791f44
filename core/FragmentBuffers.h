#pragma once

#include "core/LineBuffer.h"

namespace scribant {

// The texts the generators write for one project, each filling one
// placeholder of the unit or the form file. No line holds a line break.
struct FragmentBuffers {
    LineBuffer ControlDecls;  // the form class's component fields
    LineBuffer ControlDfm;    // the form file's objects
    LineBuffer PrivateFuncs;  // method declarations of the form class
    LineBuffer FormFuncs;     // method bodies
};

}  // namespace scribant
