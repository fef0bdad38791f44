#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant {

// A form's unit as the generator writes it and the IDE keeps it, cut into
// regions that merge each in its own way, whose texts joined are the unit.
enum class RegionKind {
    Text,    // what lies between the declarations: merged by lines
    Uses,    // a uses clause: merged as a list of units
    Member,  // one line of the form's class: a field, a method's declaration, a visibility keyword
    Body,    // a procedure or function of the implementation, from its heading to the next
};

struct UnitRegion {
    RegionKind kind;
    std::string key;   // unique in the unit: which region of another version this one is
    std::string name;  // what a conflict report calls it: "edtName", "TForm1.ShowStaff", "uses"
    std::string text;  // its lines as in the file, line breaks included
};

// Nothing when the text has no interface uses clause, form class,
// implementation or final "end." where a unit has them.
std::optional<std::vector<UnitRegion>> ParseUnit(std::string_view text);

}  // namespace scribant
