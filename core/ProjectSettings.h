#pragma once

#include <string>

#include "core/Inputs.h"
#include "core/ProjectNames.h"
#include "core/SessionState.h"

namespace scribant {

struct TabCaptions {
    std::string tsDpr;
    std::string tsPas;
    std::string tsDfm;
};

// The code tabs' captions: the file names the save command writes for a
// project of these names, followed by " *" while the texts hold unsaved
// changes.
TabCaptions CodeTabCaptions(const ProjectNames& names, bool unsaved);

// Takes the project inputs into the session's names (NamesOf), then stores
// the settings. Returns the unmarked tab captions.
TabCaptions actPrgSetExecute(SessionState& state, const ProjectSettingsInputs& inputs);

}  // namespace scribant
