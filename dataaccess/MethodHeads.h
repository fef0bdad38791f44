#pragma once

#include <string_view>

#include "core/SessionState.h"

namespace scribant {

// Declares a method of the form class: the declaration, indented, goes to
// PrivateFuncs (followed by `comment`, when given) and the implementation's
// head to FormFuncs. `kind` is "procedure" or "function", `signature` the
// rest of the declaration:
//   "function", "DelStaff(const SID: string): Boolean;"
//     ->  "    function DelStaff(const SID: string): Boolean;"
//     ->  "function TForm1.DelStaff(const SID: string): Boolean;"
// A declaration too long for one source line is wrapped.
void AddMethodHeads(FragmentBuffers& buffers, std::string_view formName, std::string_view kind,
                    std::string_view signature, std::string_view comment = {});

}  // namespace scribant
