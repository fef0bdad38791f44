/*
 * Builds a project's names from the raw input texts, deriving the form class from the form name
 * once that is trimmed.
 */
#include "core/ProjectNames.h"

#include "core/Text.h"

namespace scribant {

std::string FormClassOf(std::string_view formName)
{
    std::string formClass;
    formClass.reserve(formName.size() + 1);
    return formClass.append("T").append(formName);
}

ProjectNames NamesOf(const ProjectSettingsInputs& inputs)
{
    ProjectNames names;
    names.PrgName = Trim(inputs.edtPrgName);
    names.UnitName = Trim(inputs.edtUnitName);
    names.FormName = Trim(inputs.edtFormName);
    names.FormCaption = Trim(inputs.edtFormCaption);
    names.FormClass = FormClassOf(names.FormName);
    names.Profile = inputs.cbProfile;
    const std::string global = Trim(inputs.edtAddUseGlobal);
    const std::string local = Trim(inputs.edtAddUseLocal);
    // The comma continues an existing uses list: " DB, ADODB " becomes ",DB, ADODB". Blank input
    // trims to nothing and leaves the field empty, so no stray comma reaches the unit.
    if (!global.empty()) names.AddUseGlobal = "," + global;
    if (!local.empty()) names.AddUseLocal = "uses " + local + ";";
    return names;
}

}  // namespace scribant
