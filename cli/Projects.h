#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "core/SessionState.h"
#include "dataaccess/TableColumns.h"

namespace scribant::cli {

// Generates one project per table (one without a table when `tables` is
// empty) and prints it, shows its diff (--diff) or saves it (--out). With
// several tables each project has its own subdirectory of --out; a table that
// fails is reported and the others go on, and a summary line ends the run.
// Before anything is saved, every differing file of every project is checked:
// without --force the run names them and writes nothing. `progress` shows
// "[i/n] table" on `err` while tables are generated. Returns the exit status.
int RunProjects(SessionState& state, const CliOptions& options, const std::vector<std::string>& tables,
                ColumnSource* columns, std::ostream& out, std::ostream& err, bool progress);

}  // namespace scribant::cli
