#pragma once

#include <optional>
#include <string_view>

#include "generate/FormMerge.h"

namespace scribant {

// A three-way merge of a form's unit by declaration (ParseUnit's regions):
// the form class's fields and method declarations as members, each uses
// clause as a list of units, the implementation by routine. A region one
// side changed takes that side; one the generator added goes after the
// region it followed there; one the generator dropped goes unless the user
// changed it; the user's own stay. A region both changed is merged by
// lines, and what still conflicts is named by the region ("TForm1.ShowStaff",
// "edtName"). Nothing when a text is not such a unit.
std::optional<StructuralMerge> MergeUnits(std::string_view base, std::string_view yours, std::string_view generated,
                                          std::string_view label);

}  // namespace scribant
