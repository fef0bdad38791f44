#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/FragmentBuffers.h"
#include "core/Inputs.h"
#include "core/NumberedText.h"
#include "fragments/ComponentWriters.h"
#include "fragments/ControlGeometry.h"

namespace scribant {

// The inputs with every text trimmed, as the control set names and captions
// its components with them.
ControlSetInputs TrimmedTexts(ControlSetInputs inputs);

// The components a control set placed. Answered from its inputs (texts
// trimmed) rather than a list of names, since there may be tens of thousands
// of them. The default places nothing.
class PlacedComponents {
public:
    PlacedComponents() = default;
    explicit PlacedComponents(ControlSetInputs trimmed, OutputProfile profile = OutputProfile::Delphi7)
        : placed_(std::move(trimmed)), profile_(profile)
    {
    }

    int Labels() const;
    int Connections() const;
    int Queries() const;
    // Whether some placed component, or one of the kind, has this name
    // (ASCII case folded, as Delphi compares identifiers). A Lazarus
    // connection's transaction counts as a component too.
    bool Contains(std::string_view name) const;
    bool HasConnection(std::string_view name) const;
    bool HasQuery(std::string_view name) const;
    // The box that holds every label, edit and button placed, as they stand
    // on the running form; empty when none is. Connections and queries are
    // not controls: only the form designer shows them, as icons.
    ControlBox Extent() const;

private:
    ControlSetInputs placed_;
    OutputProfile profile_ = OutputProfile::Delphi7;
};

// Buttons go down a column, the n-th at ButtonTop(n).
inline constexpr int kButtonLeft = 400;
constexpr int ButtonTop(int n) { return 25 * n; }

// Connections and queries go across two rows at the top of the form, the
// n-th of each kind at ComponentLeft(n).
inline constexpr int kConnectionTop = 10;
inline constexpr int kQueryTop = 30;
constexpr int ComponentLeft(int n) { return 30 * n; }

// The names of the components of a kind: "edt" + "Info" -> edtInfo1, edtInfo2, ...
NumberedText ComponentNames(std::string_view prefix, std::string_view suffix);
// The name of the n-th one.
std::string ComponentName(std::string_view prefix, std::string_view suffix, int n);

// Places labels, edits, buttons, connections and queries, in that order, each
// kind numbered from 1 (a count of 0 or less places none), with the texts as
// given and in the style's dialect. Every query uses the first connection.
PlacedComponents GenControlSet(FragmentBuffers& buffers, const ControlSetInputs& trimmed,
                               const ComponentStyle& style = {});

// The control-set stage: GenControlSet with the inputs' texts trimmed.
PlacedComponents actCtrlsSetExecute(FragmentBuffers& buffers, const ControlSetInputs& inputs,
                                    const ComponentStyle& style = {});

}  // namespace scribant
