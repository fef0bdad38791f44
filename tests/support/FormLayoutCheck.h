#pragma once

#include <string>

#include "core/OutputProfile.h"

namespace scribant::testing {

// Whether a generated form holds its controls: every label, edit and button
// of the form file lies inside the form's client area, and no two overlap,
// each measured as it stands on the running form (a label as wide as its
// caption, an edit as high as the profile's font makes it). `form` is the
// form file's text (a .dfm as engine text, an .lfm as UTF-8 or engine text
// alike: only ASCII and #codes are read). Empty when it holds; else one line
// per fault, naming the controls.
std::string FormLayoutFaults(const std::string& form, OutputProfile profile);

}  // namespace scribant::testing
