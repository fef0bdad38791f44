// Writes the manual page or the bash completion of scribant-gen, made from
// its option table, for the build to install:
//   scribant-gen-docs man|bash-completion OUTPUT
#include <fstream>
#include <iostream>
#include <string_view>

#include "cli/Docs.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: scribant-gen-docs man|bash-completion OUTPUT\n";
        return 2;
    }
    const std::string_view what = argv[1];
    if (what != "man" && what != "bash-completion") {
        std::cerr << "scribant-gen-docs: unknown document " << what << "\n";
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << (what == "man" ? scribant::cli::ManPage() : scribant::cli::BashCompletion());
    out.close();
    if (!out) {
        std::cerr << "scribant-gen-docs: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
