#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/MessageLocale.h"

namespace scribant::cli {

// Runs the command-line generator: `args` without the program name, UTF-8.
// Writes results to `out`, messages to `err` (both UTF-8) and returns the
// exit status: 0 success, 1 a command failed, 2 bad usage; with --diff 0 no
// change, 1 changes, 2 trouble. `progress` (standard error is a terminal)
// shows which table of several is being generated. `language` words the
// engine's messages; the generated texts and files are the same in any.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progress = false,
           MessageLanguage language = MessageLanguage::Own);

}  // namespace scribant::cli
