#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/FilePath.h"

namespace scribant {

// Failure messages show a path as its bytes.
inline void PrintTo(const FilePath& path, std::ostream* out) { *out << '"' << path.Utf8() << '"'; }

}  // namespace scribant

namespace scribant::testing {

// Code-page bytes of a UTF-8 literal, so tests can write Chinese as Chinese.
std::string Cp(const std::string& utf8);
// A path from UTF-8 text, as a test spells its directories and files.
inline FilePath Fp(const std::string& utf8) { return FilePath::FromUtf8(utf8); }

// Lines joined with CR LF, each line followed by one (as a file ends).
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace scribant::testing
