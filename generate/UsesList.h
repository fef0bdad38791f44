#pragma once

#include <string>
#include <string_view>

namespace scribant {

// A three-way merge of a uses clause ("uses A, B, C;" over any lines) as a
// list of units: the user's, less those the generator dropped, with those
// it added after the unit they followed there. The user's text when that
// list is the user's; else the list in the user's layout.
std::string MergeUsesClauses(std::string_view base, std::string_view yours, std::string_view generated);

}  // namespace scribant
