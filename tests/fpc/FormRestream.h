#pragma once

#include <string>

#include "FpcCheck.h"

namespace scribant::testing {

// The project's form file as the IDE saves it: read by Free Pascal's
// component streaming into the form class of the unit and the stand-in VCL
// classes, then written back by WriteComponent and ObjectBinaryToText
// (properties in the classes' order, defaults left out, TabOrder added).
// The run's output is the text as written, with CR LF line breaks.
FpcRunResult RestreamedByFreePascal(const DelphiProject& project);

}  // namespace scribant::testing
