#pragma once

#include <string>

namespace scribant::cli {

// The manual page of scribant-gen (roff, section 1), made from the option table.
std::string ManPage();

// A bash completion script for scribant-gen, made from the option table.
std::string BashCompletion();

}  // namespace scribant::cli
