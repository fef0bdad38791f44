#include <iostream>
#include <unistd.h>

#include "cli/Cli.h"

int main(int argc, char** argv)
{
    return scribant::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                 ::isatty(STDERR_FILENO) == 1);
}
