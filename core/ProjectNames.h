#pragma once

#include <string>
#include <string_view>

#include "core/Inputs.h"

namespace scribant {

// The form's class: "T" + its name.
std::string FormClassOf(std::string_view formName);

// The names a project is generated with, taken from the project inputs. Texts
// are code-page bytes.
struct ProjectNames {
    std::string PrgName{kDefaultPrgName};
    std::string UnitName{kDefaultUnitName};
    std::string FormName{kDefaultFormName};
    std::string FormClass = FormClassOf(kDefaultFormName);
    std::string FormCaption{kDefaultFormCaption};
    OutputProfile Profile = OutputProfile::Delphi7;
    // The units added to the unit's uses clauses, as the templates take them:
    // "," + list for the interface's clause, "uses " + list + ";" for the
    // implementation's; empty when none.
    std::string AddUseGlobal;
    std::string AddUseLocal;
};

// The inputs trimmed, the class named after the form and the uses additions
// decorated.
ProjectNames NamesOf(const ProjectSettingsInputs& inputs);

}  // namespace scribant
