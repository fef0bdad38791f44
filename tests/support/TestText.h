#pragma once

#include <string>
#include <vector>

namespace scribant::testing {

// Code-page bytes of a UTF-8 literal, so tests can write Chinese as Chinese.
std::string Cp(const std::string& utf8);

// Lines joined with CR LF, each line followed by one (as a file ends).
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace scribant::testing
