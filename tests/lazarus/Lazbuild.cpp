/*
 * Puts a project's files into a work directory, runs lazbuild there and reports the outcome with a
 * log. The files must be written before lazbuild runs, since it is given only the .lpi name and
 * works inside that directory. Each step appends to the same log string, which the work
 * directory's Finish then completes for the result.
 */
#include "Lazbuild.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace scribant::testing {

namespace detail {

void WriteLazarusProject(const LazarusProject& project, const WorkDir& dir) {
  WriteFile(dir / (project.prgName + ".lpr"), project.lpr);
  WriteFile(dir / (project.prgName + ".lpi"), project.lpi);
  WriteFile(dir / (project.unitName + ".pas"), project.pas);
  WriteFile(dir / (project.unitName + ".lfm"), project.lfm);
}

bool RunLazbuild(const LazarusProject& project, const WorkDir& dir, WidgetSet widgetSet, std::string& log) {
  std::vector<std::string> args{SCRIBANT_LAZBUILD, "--pcp=" + (dir / "lazarus-config").string()};
  // Default adds no option, which leaves the choice to lazbuild.
  if (widgetSet == WidgetSet::NoGui) args.push_back("--ws=nogui");
  args.push_back(project.prgName + ".lpi");
  const RunOutcome built = Run(args, dir);
  log += CommandLine(args) + built.out + built.err;
  if (built.exitCode != 0) return false;
  // Exit code 0 alone is not enough: the program must also exist under prgName, without an
  // extension.
  if (std::filesystem::exists(dir / project.prgName)) return true;
  log += "lazbuild succeeded but wrote no program " + project.prgName + "\n";
  return false;
}

}  // namespace detail

LazarusProject LoadLazarusProject(const std::filesystem::path& dir, const std::string& prgName,
                                  const std::string& unitName) {
  auto read = [&](const std::string& name) {
    if (!std::filesystem::is_regular_file(dir / name)) throw std::runtime_error("cannot read " + (dir / name).string());
    return detail::ReadFile(dir / name);
  };
  // Braced initialisers run left to right, so with several files missing the exception names the
  // first in this order.
  return {prgName, unitName, read(prgName + ".lpr"), read(prgName + ".lpi"), read(unitName + ".pas"),
          read(unitName + ".lfm")};
}

LazarusResult LazbuildProject(const LazarusProject& project, WidgetSet widgetSet) {
  detail::WorkDir dir;
  detail::WriteLazarusProject(project, dir);
  std::string log;
  const bool ok = detail::RunLazbuild(project, dir, widgetSet, log);
  return {ok, dir.Finish(ok, log).log, ""};
}

}  // namespace scribant::testing
