#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant {

struct StructuralMerge {
    std::string text;
    std::vector<std::string> conflicts;  // "edtName.Caption", or "edtName" for a whole object
};

// A three-way merge of form files by object and property: what one side
// changed and the other did not takes that side's text; an object one side
// added arrives after the sibling it followed there; an object the
// generator dropped goes unless the user changed it. Objects and properties
// that `generated` did not change keep the bytes of `yours`, in its order.
// Where both changed the same property (or one changed what the other
// removed), both versions stand between conflict markers labelled with
// `label`, which no form reader accepts. Nothing when a text is not a form.
std::optional<StructuralMerge> MergeForms(std::string_view base, std::string_view yours, std::string_view generated,
                                          std::string_view label);

}  // namespace scribant
