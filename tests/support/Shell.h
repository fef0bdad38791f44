#pragma once

#include <string>

namespace scribant::testing {

struct ShellRun {
    int status;       // the exit status; -1 when the command did not exit
    std::string out;  // standard output and standard error together
};

// Runs a command through /bin/sh.
ShellRun RunShell(const std::string& command);

}  // namespace scribant::testing
