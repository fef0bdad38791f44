// A test-only change to the compiled copy of a generated unit, shared by the
// drivers that call a form's methods from another unit.
#pragma once

#include <string>

namespace scribant::testing::detail {

// The generated data-access methods are private to the form class, and a
// driver is another unit, so the first "private" of the class declared as
// "= class(TForm)" becomes "public". The generated text itself is not changed.
std::string WithPrivateMadePublic(std::string pas);

}  // namespace scribant::testing::detail
