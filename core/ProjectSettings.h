#pragma once

#include <string>

#include "core/Inputs.h"
#include "core/SessionState.h"

namespace scribant {

struct TabCaptions {
    std::string tsDpr;
    std::string tsPas;
    std::string tsDfm;
};

// The code tabs' captions: the file names the save command writes, from the
// session's names, followed by " *" while the texts hold unsaved changes.
TabCaptions CodeTabCaptions(const SessionState& state, bool unsaved);

// Takes the six project inputs into the session (trimmed; FormClass = "T" +
// FormName; uses additions decorated as "," + list and "uses " + list + ";"),
// then stores the settings. Returns the unmarked tab captions.
TabCaptions actPrgSetExecute(SessionState& state, const ProjectSettingsInputs& inputs);

}  // namespace scribant
