#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scribant::testing {

// Reads a form-file string value back ('quoted runs' with '' for an
// apostrophe, #nnn codes, in any order) into UTF-16 code units. Nothing when
// the text is not one well-formed value.
std::optional<std::u16string> ParseDfmString(std::string_view literal);

}  // namespace scribant::testing
