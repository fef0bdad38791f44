/*
 * Turns project inputs into the session's names, has them stored and derives the tab captions from
 * them.
 */
#include "core/ProjectSettings.h"

#include "core/Settings.h"

namespace scribant {

TabCaptions CodeTabCaptions(const ProjectNames& names, bool unsaved)
{
    const std::string marker = unsaved ? " *" : "";
    const ProfileFiles& files = FilesOf(names.Profile);
    return {names.PrgName + std::string(files.programExt) + marker, names.UnitName + ".pas" + marker,
            names.UnitName + std::string(files.formExt) + marker};
}

TabCaptions actPrgSetExecute(SessionState& state, const ProjectSettingsInputs& inputs)
{
    state.Names = NamesOf(inputs);
    // Saving reads the names from the state, so they are assigned first; if it throws, the session
    // still holds the new ones.
    SaveSettings(state);
    return CodeTabCaptions(state.Names, false);
}

}  // namespace scribant
