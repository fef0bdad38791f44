#pragma once

#include <string>
#include <string_view>

#include "core/OutputProfile.h"

namespace scribant {

// A form file's text (a template, before its placeholders are filled) with
// its form made large enough for a client area of `clientWidth` x
// `clientHeight`: each of the form's own Width, Height, ClientWidth and
// ClientHeight properties is raised where it is smaller, never lowered, so a
// form that already holds what it gets keeps the template's size and place.
// A form that grew is moved up and left as far as it must to stay on a
// 1024 x 768 screen, where it can. A VCL form's Width and Height include its
// frame and title bar; an LCL form's are its client area's.
std::string FormSizedToHold(std::string_view form, int clientWidth, int clientHeight, OutputProfile profile);

}  // namespace scribant
