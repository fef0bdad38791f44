#include "core/ProjectSettings.h"

#include "core/Settings.h"
#include "core/Text.h"

namespace scribant {

TabCaptions CodeTabCaptions(const SessionState& state, bool unsaved)
{
    const std::string marker = unsaved ? " *" : "";
    const ProfileFiles& files = FilesOf(state.Profile);
    return {state.PrgName + std::string(files.programExt) + marker, state.UnitName + ".pas" + marker,
            state.UnitName + std::string(files.formExt) + marker};
}

TabCaptions actPrgSetExecute(SessionState& state, const ProjectSettingsInputs& inputs)
{
    state.PrgName = Trim(inputs.edtPrgName);
    state.UnitName = Trim(inputs.edtUnitName);
    state.FormName = Trim(inputs.edtFormName);
    state.FormCaption = Trim(inputs.edtFormCaption);
    state.FormClass = "T" + state.FormName;
    state.Profile = inputs.cbProfile;
    TabCaptions captions = CodeTabCaptions(state, false);

    state.AddUseGlobal = Trim(inputs.edtAddUseGlobal);
    state.AddUseLocal = Trim(inputs.edtAddUseLocal);
    if (!state.AddUseGlobal.empty()) state.AddUseGlobal = "," + state.AddUseGlobal;
    if (!state.AddUseLocal.empty()) state.AddUseLocal = "uses " + state.AddUseLocal + ";";

    SaveSettings(state);
    return captions;
}

}  // namespace scribant
