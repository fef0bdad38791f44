// Temporary directories and child processes shared by the Free Pascal checks.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FpcCheck.h"

namespace scribant::testing::detail {

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A fresh directory under the system temp directory, removed when the check
// passed and kept when it failed, so its files can be examined.
class WorkDir {
 public:
  WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;
  ~WorkDir();

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

  // Keeps the directory when !ok and says so at the end of the log.
  FpcCheckResult Finish(bool ok, std::string log);

 private:
  std::filesystem::path path_;
  bool keep_ = false;
};

struct RunOutcome {
  int exitCode;  // -1 when the program did not end normally
  std::string out, err;
  bool timedOut = false;  // killed because it outlived its time limit
};

// Runs a program in dir without a shell, standard output and error captured in
// files there. With a time limit, a program still running when it ends is killed.
RunOutcome Run(std::vector<std::string> args, const WorkDir& dir,
               std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);

// What a log says about a driver's run: how it failed (killed after
// timeLimit, ended abnormally or with a status) and its standard output, then
// its standard error; only the standard error when it exited with status 0.
std::string DriverRunLog(const RunOutcome& run, std::chrono::milliseconds timeLimit);

// "$ arg0 arg1 ...\n", for logs.
std::string CommandLine(const std::vector<std::string>& args);

}  // namespace scribant::testing::detail
