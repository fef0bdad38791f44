#pragma once

#include <string>
#include <string_view>

#include "core/FragmentBuffers.h"

namespace scribant {

// Declares a method of the form class: the declaration, indented, goes to
// PrivateFuncs (followed by `comment`, when given) and the implementation's
// head to FormFuncs. `kind` is "procedure" or "function", `signature` the
// rest of the declaration:
//   "function", "DelStaff(const SID: string): Boolean;"
//     ->  "    function DelStaff(const SID: string): Boolean;"
//     ->  "function TForm1.DelStaff(const SID: string): Boolean;"
// A declaration too long for one source line is wrapped.
void AddMethodHeads(FragmentBuffers& buffers, std::string_view formClass, std::string_view kind,
                    std::string_view signature, std::string_view comment = {});

// The constant that holds a method's statement: voSql_ and the method's name.
std::string StatementConstName(std::string_view method);

// Appends to FormFuncs the "const" section with the method's statement
// constant (split within Delphi 7's literal limit); returns the constant's name.
std::string AddStatementConst(FragmentBuffers& buffers, std::string_view method, std::string_view statement);

}  // namespace scribant
