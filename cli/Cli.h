#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace scribant::cli {

// Runs the command-line generator: `args` without the program name, UTF-8.
// Writes results to `out`, messages to `err` (both UTF-8) and returns the
// exit status: 0 success, 1 a command failed, 2 bad usage.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace scribant::cli
