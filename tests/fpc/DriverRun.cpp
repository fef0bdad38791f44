// RunWithDriver: the generated methods run for real, against the recording
// stand-in ADODB unit.
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FpcCheck.h"
#include "FpcProcess.h"

namespace scribant::testing {
namespace {

using detail::WorkDir;

constexpr const char* kDriver = "ScribantDriver";

// Test-only change to the compiled copy of the unit: the generated data-access
// methods are private to the form class, and the driver is another unit, so the
// form class's "private" becomes "public". The generated text itself is not
// changed.
std::string WithPrivateMadePublic(std::string pas) {
  static const std::regex header(R"(\w+\s*=\s*class\s*\(\s*TForm\s*\))", std::regex::icase);
  static const std::regex privateLine(R"(^(\s*)private\b)", std::regex::icase);
  static const std::regex classEnd(R"(^\s*end\b)", std::regex::icase);
  std::smatch m;
  if (!std::regex_search(pas, m, header)) return pas;
  for (std::size_t at = m.position(0) + m.length(0); at < pas.size();) {
    const std::size_t end = std::min(pas.find('\n', at), pas.size());
    const std::string line = pas.substr(at, end - at);
    if (std::regex_search(line, classEnd)) break;
    if (std::regex_search(line, m, privateLine)) {
      pas.replace(at + m.length(1), std::string_view("private").size(), "public");
      break;
    }
    at = end + 1;
  }
  return pas;
}

std::string Seconds(std::chrono::milliseconds limit) {
  std::ostringstream text;
  text << std::chrono::duration<double>(limit).count() << " s";
  return text.str();
}

}  // namespace

FpcRunResult RunWithDriver(const DelphiProject& project, const std::string& driverProgram,
                           std::chrono::milliseconds timeLimit) {
  WorkDir dir;
  detail::WriteFile(dir / (project.unitName + ".pas"), WithPrivateMadePublic(project.pas));
  detail::WriteFile(dir / (project.unitName + ".dfm"), project.dfm);
  detail::WriteFile(dir / (std::string(kDriver) + ".dpr"), driverProgram);
  const std::vector<std::string> compile{SCRIBANT_FPC_EXECUTABLE, "-Mdelphi", "-l-", "-viewn",
                                         "-Fu" SCRIBANT_FPC_STUB_UNITS, std::string(kDriver) + ".dpr"};
  const detail::RunOutcome built = detail::Run(compile, dir);
  std::string log = detail::CommandLine(compile) + built.out + built.err;
  if (built.exitCode != 0) return {false, dir.Finish(false, log).log, ""};

  const detail::RunOutcome run = detail::Run({(dir / kDriver).string()}, dir, timeLimit);
  const bool ok = run.exitCode == 0 && !run.timedOut;
  if (run.timedOut)
    log += "the driver was still running after " + Seconds(timeLimit) + " and was killed\n";
  else if (!ok)
    log += run.exitCode < 0 ? "the driver ended abnormally\n"
                            : "the driver ended with exit status " + std::to_string(run.exitCode) + "\n";
  if (!ok) log += "driver output:\n" + run.out;
  log += run.err;
  return {ok, dir.Finish(ok, log).log, run.out};
}

}  // namespace scribant::testing
