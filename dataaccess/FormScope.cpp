#include "dataaccess/FormScope.h"

namespace scribant {

std::string FormScope::Claim(std::string_view candidate)
{
    // A name the control set placed is claimed too, so the next try moves on.
    for (;;) {
        std::string name = scope_.Claim(candidate);
        if (!placed_.Contains(name)) return name;
    }
}

}  // namespace scribant
