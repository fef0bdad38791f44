/*
 * Runs a command through popen and reads its output to the end before pclose collects the status,
 * since closing earlier could cut the command off.
 */
#include "tests/support/Shell.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace scribant::testing {

ShellRun RunShell(const std::string& command)
{
    ShellRun ran{-1, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return ran;
    std::array<char, 4096> chunk;
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) ran.out.append(chunk.data(), n);
    int status = ::pclose(pipe);
    // WEXITSTATUS has meaning only after a normal exit; death by a signal gives -1.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

}  // namespace scribant::testing
