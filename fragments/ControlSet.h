#pragma once

#include <string>
#include <string_view>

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

// The components a control set placed. Answered from its options rather than
// a list of names, since there may be tens of thousands of them.
class PlacedComponents {
public:
    PlacedComponents() = default;
    explicit PlacedComponents(ControlSetOptions options) : options_(std::move(options)) {}

    int Labels() const;
    int Connections() const;
    int Queries() const;
    // Whether some placed component, or one of the kind, has this name
    // (ASCII case folded, as Delphi compares identifiers).
    bool Contains(std::string_view name) const;
    bool HasConnection(std::string_view name) const;
    bool HasQuery(std::string_view name) const;

private:
    ControlSetOptions options_;
};

// The name of the n-th component of a kind: "edt" + "Info" + 1 -> edtInfo1.
std::string ComponentName(std::string_view prefix, std::string_view suffix, int n);

// Places labels, edits, buttons, connections and queries, in that order, each
// kind numbered from 1 (a count of 0 or less places none). Every query uses the
// first connection.
PlacedComponents GenControlSet(FragmentBuffers& buffers, const ControlSetOptions& options);

// The control-set stage: the options from the window's inputs, then
// GenControlSet.
PlacedComponents actCtrlsSetExecute(FragmentBuffers& buffers, const ControlSetInputs& inputs);

}  // namespace scribant
