#pragma once

#include <string>
#include <string_view>

#include "fragments/ControlSet.h"
#include "fragments/PascalNames.h"

namespace scribant {

// The names of the form class: its components and methods share one scope in
// Delphi. The control set's components are asked of `placed` rather than
// listed, so a form of 50,000 controls costs nothing here.
class FormScope {
public:
    explicit FormScope(const PlacedComponents& placed) : placed_(placed) {}
    // The scope keeps a reference to the components, so they must outlive it.
    explicit FormScope(PlacedComponents&&) = delete;

    // Takes a name as it is used (a component the user named).
    void Reserve(std::string_view name) { scope_.Reserve(name); }
    // The candidate, or the first of candidate_2, candidate_3, ... that no
    // component or method holds yet; recorded as taken.
    std::string Claim(std::string_view candidate);

private:
    const PlacedComponents& placed_;
    PascalScope scope_;
};

}  // namespace scribant
