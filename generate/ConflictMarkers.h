#pragma once

#include <string>
#include <string_view>

namespace scribant {

// Both versions of a region, whole lines each, between the markers a line
// merge writes: "<<<<<<< <label> (yours)", "=======", ">>>>>>> <label>
// (generated)", each ended by `lineBreak`.
std::string ConflictText(std::string_view yours, std::string_view generated, std::string_view label,
                         std::string_view lineBreak);

// The line break a text uses: CR LF when its first line ends so, else LF.
std::string_view LineBreakOf(std::string_view text);

}  // namespace scribant
