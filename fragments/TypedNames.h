#pragma once

#include "core/Inputs.h"

namespace scribant {

// Checks the names the user typed that become identifiers of the generated
// code (project, unit and form names, the component name suffixes in use,
// and, when a table is chosen, the query and connection names), so generate
// can stop before it changes anything. Throws ScribantError naming the field
// and the value: one that is not a valid Delphi identifier, or that clashes
// with another name of the project or with a unit the templates use.
void CheckTypedNames(const MainWindowInputs& inputs);

}  // namespace scribant
