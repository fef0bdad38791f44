#pragma once

#include <string>
#include <vector>

#include "core/FilePath.h"

namespace scribant::cli {

// The subdirectory names for the projects of several tables, one per table in
// order: code-page text in, names on disk out. A name is the table's
// name with "/", control characters and leading dots made "_", cut to at most
// 200 bytes of UTF-8 at a character boundary; "_" for an empty name. Names that would
// clash (equal, or equal but for ASCII case, as on a case-insensitive file
// system) are told apart by "-2", "-3", ... on the later ones, never taking
// another table's own name.
std::vector<FilePath> TableDirNames(const std::vector<std::string>& tables);

}  // namespace scribant::cli
