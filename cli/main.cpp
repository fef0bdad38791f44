#include <malloc.h>

#include <iostream>
#include <unistd.h>

#include "cli/Cli.h"

int main(int argc, char** argv)
{
    // A run is short and its memory grows and shrinks in large blocks: what is
    // freed stays with the process for the next block, rather than going back
    // to the system and being faulted in again page by page.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return scribant::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                 ::isatty(STDERR_FILENO) == 1, scribant::MessageLanguageOf(scribant::MessagesLocale()));
}
