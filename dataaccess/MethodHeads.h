#pragma once

#include <string_view>

#include "core/SessionState.h"

namespace scribant {

// Declares a method of the form class: the declaration, indented, goes to
// PrivateFuncs and the implementation's head to FormFuncs. `declaration`
// begins with "%s" for the class prefix ("" in the class, "TForm1." in the
// implementation), then takes the table name and, where it has a third
// directive, the parameter list.
void AddMethodHeads(FragmentBuffers& buffers, std::string_view formName, std::string_view declaration,
                    std::string_view tableName, std::string_view params = {});

}  // namespace scribant
