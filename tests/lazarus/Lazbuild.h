// What the Lazarus checks share: writing a project and running lazbuild on it.
#pragma once

#include <string>

#include "FpcProcess.h"
#include "LazarusCheck.h"

namespace scribant::testing::detail {

// Writes the project's four files into dir.
void WriteLazarusProject(const LazarusProject& project, const WorkDir& dir);

// Runs lazbuild on <prgName>.lpi in dir, with a Lazarus configuration of its
// own there, and adds its command line and output to log. True when it
// succeeded and the program <prgName> exists.
bool RunLazbuild(const LazarusProject& project, const WorkDir& dir, WidgetSet widgetSet, std::string& log);

}  // namespace scribant::testing::detail
