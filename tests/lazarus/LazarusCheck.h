// Builds one-form Lazarus projects with the real lazbuild and runs their
// methods from a driver program. No test framework is needed; results carry a
// log for failure messages.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace scribant::testing {

// The four files of a one-form Lazarus project. Texts are written to disk
// unchanged as <prgName>.lpr, <prgName>.lpi, <unitName>.pas and <unitName>.lfm.
struct LazarusProject {
  std::string prgName, unitName;
  std::string lpr, lpi, pas, lfm;
};

// Reads those four files from dir; throws std::runtime_error naming a file
// that cannot be read.
LazarusProject LoadLazarusProject(const std::filesystem::path& dir, const std::string& prgName = "Project1",
                                  const std::string& unitName = "Unit1");

// The LCL widget set a build targets: nogui needs no display or GUI
// library; Default is what a user's plain "lazbuild Project1.lpi" uses (GTK 2).
enum class WidgetSet { NoGui, Default };

struct LazarusResult {
  bool ok = false;
  std::string log;     // lazbuild's output, the driver's failure and standard error, the kept directory on failure
  std::string output;  // the driver's standard output
};

// Builds the project with lazbuild in a fresh temporary directory, with a
// Lazarus configuration of its own there (the user's is not touched). ok
// when lazbuild succeeded and the program <prgName> exists.
LazarusResult LazbuildProject(const LazarusProject& project, WidgetSet widgetSet = WidgetSet::NoGui);

// Builds the project with a driver program in place of its own program file
// (the project's .lpi builds it, for the nogui widget set) and runs it with
// the extra environment variables given as "NAME=value". The driver is a
// whole program that uses NoGuiForms in place of Interfaces (the nogui widget
// set, able to create forms that are never shown; see driver/noguiforms.pas),
// creates the form with T<Form>.Create(nil) (not Application.CreateForm,
// which would need a window), calls the methods and writes what it wants to
// standard output. So that it can call the generated methods, the form
// class's private section is made public in the compiled copy of the unit.
// A driver still running after timeLimit is killed and the run fails.
LazarusResult RunWithLazarusDriver(const LazarusProject& project, const std::string& driverProgram,
                                   const std::vector<std::string>& environment = {},
                                   std::chrono::milliseconds timeLimit = std::chrono::seconds(60),
                                   const std::vector<LazarusProject>& moreUnits = {});

// The same driver built once and run once with each of `environments`,
// its results in that order (one result, the build's, when it fails to build).
std::vector<LazarusResult> RunLazarusDriverUnder(const LazarusProject& project, const std::string& driverProgram,
                                                 const std::vector<std::vector<std::string>>& environments,
                                                 std::chrono::milliseconds timeLimit = std::chrono::seconds(60),
                                                 const std::vector<LazarusProject>& moreUnits = {});

// A driver program in Delphi mode over NoGuiForms: `uses` follows NoGuiForms
// in its uses clause (", SysUtils, Unit1"), `declarations` stand before its
// main block, and `body` is that block's statements.
std::string LazarusDriverProgram(const std::string& uses, const std::string& declarations, const std::string& body);

// `moreUnits` are further projects (generated with their own unit and form
// names) whose units and form files are built into the driver too, so one
// build serves many tables.

}  // namespace scribant::testing
