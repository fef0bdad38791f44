#pragma once

#include <string>

#include "core/Inputs.h"
#include "core/SessionState.h"

namespace scribant {

// What the control set places: how many of each component, where, and the
// texts their names and captions are built from (trimmed).
struct ControlSetOptions {
    int LabelNum = 0;
    int EditNum = 0;
    int ButtonNum = 0;
    int AdoConNum = 0;
    int AdoQryNum = 0;
    int BaseLeft = 0;
    int BaseTop = 0;
    int EditLeftAdd = 0;
    std::string LabelCaption;
    std::string EdtAppend;
    std::string BtnAppend;
    std::string BtnCaption;
    std::string AdoConName;
    std::string AdoQryName;
};

ControlSetOptions ControlSetOptionsFrom(const ControlSetInputs& inputs);

// Places labels, edits, buttons, connections and queries, in that order, each
// kind numbered from 1 (a count of 0 or less places none). Every query uses the
// first connection. Returns the number of labels placed.
int GenControlSet(FragmentBuffers& buffers, const ControlSetOptions& options);

// The control-set stage: the options from the window's inputs, then
// GenControlSet. Returns the number of labels placed.
int actCtrlsSetExecute(FragmentBuffers& buffers, const ControlSetInputs& inputs);

}  // namespace scribant
