// RunWithLazarusDriver: a project's methods run for real, from a driver
// program built for the nogui widget set.
#include <filesystem>
#include <string>
#include <vector>

#include "Lazbuild.h"
#include "PrivateMadePublic.h"

namespace scribant::testing {

namespace {

// "$ NAME=… ./Program": the variables' values (a password among them) stay
// out of the log.
std::string RunLine(const std::vector<std::string>& environment, const std::string& program) {
  std::string line = "$";
  // Only the part before the first = is shown: TDSPORT=1433 becomes " TDSPORT=…". An entry without
  // = would appear whole, since find then gives npos and substr takes everything.
  for (const std::string& variable : environment) line += " " + variable.substr(0, variable.find('=')) + "=…";
  return line + " ./" + program + "\n";
}

}  // namespace

// The text of uses follows NoGuiForms directly, so it is either empty or starts with its own
// comma, as in ", Unit1". Declarations and body need to end in a line break or space, or they run
// into begin and end.
std::string LazarusDriverProgram(const std::string& uses, const std::string& declarations, const std::string& body) {
  return "program ScribantDriver;\n\n{$mode delphi}\n\nuses\n  {$IFDEF UNIX}cthreads,{$ENDIF}\n  NoGuiForms" + uses +
         ";\n\n" + declarations + "begin\n" + body + "end.\n";
}

LazarusResult RunWithLazarusDriver(const LazarusProject& project, const std::string& driverProgram,
                                   const std::vector<std::string>& environment, std::chrono::milliseconds timeLimit,
                                   const std::vector<LazarusProject>& moreUnits) {
  // One environment gives exactly one result, and so does a failed build, so front() has an
  // element either way.
  return RunLazarusDriverUnder(project, driverProgram, {environment}, timeLimit, moreUnits).front();
}

std::vector<LazarusResult> RunLazarusDriverUnder(const LazarusProject& project, const std::string& driverProgram,
                                                 const std::vector<std::vector<std::string>>& environments,
                                                 std::chrono::milliseconds timeLimit,
                                                 const std::vector<LazarusProject>& moreUnits) {
  detail::WorkDir dir;
  for (const LazarusProject& unit : moreUnits) {
    detail::WriteFile(dir / (unit.unitName + ".pas"), detail::WithPrivateMadePublic(unit.pas));
    detail::WriteFile(dir / (unit.unitName + ".lfm"), unit.lfm);
  }
  // The caller's project stays as it is. The copy gets the driver as its main program and a unit
  // whose private members the driver can call.
  LazarusProject driven = project;
  driven.lpr = driverProgram;
  driven.pas = detail::WithPrivateMadePublic(project.pas);
  detail::WriteLazarusProject(driven, dir);
  std::filesystem::copy_file(SCRIBANT_LAZARUS_DRIVER_UNITS "/noguiforms.pas", dir / "noguiforms.pas");
  std::string built;
  // A failed build gives a single result however many environments were asked for, so check ok
  // before pairing results with environments by index.
  if (!detail::RunLazbuild(driven, dir, WidgetSet::NoGui, built)) return {{false, dir.Finish(false, built).log, ""}};

  std::vector<LazarusResult> results;
  bool allOk = true;
  for (const std::vector<std::string>& environment : environments) {
    // env adds the variables to the inherited environment and then starts the program. Each entry
    // is an argument of its own, and one without = would be taken as the program to run.
    std::vector<std::string> args{"/usr/bin/env"};
    args.insert(args.end(), environment.begin(), environment.end());
    args.push_back((dir / project.prgName).string());
    const detail::RunOutcome run = detail::Run(args, dir, timeLimit);
    const bool ok = run.exitCode == 0 && !run.timedOut;
    allOk = allOk && ok;
    results.push_back({ok, built + RunLine(environment, project.prgName) + detail::DriverRunLog(run, timeLimit), run.out});
  }
  // The directory is kept when any run failed; each failed run's log says so.
  const std::string kept = dir.Finish(allOk, "").log;
  for (LazarusResult& result : results)
    if (!result.ok) result.log += kept;
  return results;
}

}  // namespace scribant::testing
