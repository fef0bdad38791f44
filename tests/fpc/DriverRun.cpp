// RunWithDriver: the generated methods run for real, against the recording
// stand-in ADODB unit.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FpcCheck.h"
#include "FpcProcess.h"
#include "PrivateMadePublic.h"

namespace scribant::testing {
namespace {

using detail::WorkDir;

// Compiles the given units and a driver program with Free Pascal in one temporary directory, then
// runs the driver once per input until the caller supplies no more. Both overloads of
// RunWithDriver end in RunDriverRounds; the output of each round is handed to nextInput, which
// decides on the next one.
constexpr const char* kDriver = "ScribantDriver";
constexpr const char* kInput = "input.txt";

}  // namespace

FpcRunResult RunWithDriver(const DelphiProject& project, const std::string& driverProgram,
                           std::chrono::milliseconds timeLimit) {
  return RunWithDriver(std::vector<DelphiProject>{project}, driverProgram, timeLimit);
}

FpcRunResult RunWithDriver(const std::vector<DelphiProject>& projects, const std::string& driverProgram,
                           std::chrono::milliseconds timeLimit) {
  bool ran = false;
  // std::exchange returns the old flag: the first call gives false and so an empty input, the
  // second gives true and so nullopt. An empty string is still a round; nullopt is what ends the
  // loop, so the driver runs once.
  return RunDriverRounds(projects, driverProgram,
                         [&](const std::string&) { return std::exchange(ran, true) ? std::nullopt : std::optional<std::string>(""); },
                         timeLimit);
}

FpcRunResult RunDriverRounds(const std::vector<DelphiProject>& projects, const std::string& driverProgram,
                             const std::function<std::optional<std::string>(const std::string&)>& nextInput,
                             std::chrono::milliseconds timeLimit) {
  WorkDir dir;
  // All units share one directory, so their names must differ.
  for (const DelphiProject& project : projects) {
    detail::WriteFile(dir / (project.unitName + ".pas"), detail::WithPrivateMadePublic(project.pas));
    detail::WriteFile(dir / (project.unitName + ".dfm"), project.dfm);
  }
  detail::WriteFile(dir / (std::string(kDriver) + ".dpr"), driverProgram);
  const std::vector<std::string> compile{SCRIBANT_FPC_EXECUTABLE, "-Mdelphi", "-l-", "-viewn",
                                         "-Fu" SCRIBANT_FPC_STUB_UNITS, std::string(kDriver) + ".dpr"};
  const detail::RunOutcome built = detail::Run(compile, dir);
  std::string log = detail::CommandLine(compile) + built.out + built.err;
  // A failed compile returns before nextInput is ever asked, with empty output.
  if (built.exitCode != 0) return {false, dir.Finish(false, log).log, ""};

  std::string output;
  // The first call gets an empty string. If it already returns nullopt, the result is ok with
  // empty output.
  for (std::optional<std::string> input = nextInput(output); input; input = nextInput(output)) {
    detail::WriteFile(dir / kInput, *input);
    const detail::RunOutcome run = detail::Run({(dir / kDriver).string()}, dir, timeLimit);
    const bool ok = run.exitCode == 0 && !run.timedOut;
    log += detail::DriverRunLog(run, timeLimit);
    // The failing round's own output is returned, while the log holds the compile and every round
    // so far.
    if (!ok) return {false, dir.Finish(false, log).log, run.out};
    output = run.out;
  }
  return {true, dir.Finish(true, log).log, output};
}

}  // namespace scribant::testing
