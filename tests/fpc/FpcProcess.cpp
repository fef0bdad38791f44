/*
 * Runs external programs inside a temporary directory and turns the outcome into text for a
 * check's log. Run forks a child that sends its output to files in a WorkDir, waits for it with an
 * optional deadline and reads the files back into a RunOutcome. DriverRunLog and CommandLine word
 * that run for the log, and WorkDir::Finish decides whether the directory outlives its object.
 * Failures of mkdtemp, fork and waitpid are thrown as std::runtime_error.
 */
#include "FpcProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace scribant::testing::detail {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  // A path that cannot be opened yields an empty string, not an exception.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first makes errors on bytes still in the stream's buffer show up in the test.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

WorkDir::WorkDir() {
  std::string pattern = (fs::temp_directory_path() / "scribant-fpc-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so on success pattern holds the real directory
  // name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
  path_ = pattern;
}

WorkDir::~WorkDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!keep_) fs::remove_all(path_, ignored);
}

FpcCheckResult WorkDir::Finish(bool ok, std::string log) {
  if (!ok) {
    keep_ = true;
    log += "files kept in: " + path_.string() + "\n";
  }
  return {ok, std::move(log)};
}

namespace {

[[noreturn]] void ThrowErrno(const char* what) { throw std::runtime_error(what + (": " + std::string(std::strerror(errno)))); }

// Waits for the child; past the deadline it is killed and reaped.
int Wait(pid_t pid, std::optional<std::chrono::steady_clock::time_point> deadline, bool& timedOut) {
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, deadline ? WNOHANG : 0);
    if (done == pid) return status;
    if (done < 0) {
      if (errno != EINTR) ThrowErrno("waitpid");
      continue;
    }
    // Still running, and there is a deadline (without one waitpid blocks).
    if (std::chrono::steady_clock::now() >= *deadline) {
      kill(pid, SIGKILL);
      timedOut = true;
      // With no deadline the next waitpid blocks until the child is reaped. A death by SIGKILL is
      // not WIFEXITED, so Run then leaves exitCode at -1.
      deadline.reset();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
}

}  // namespace

RunOutcome Run(std::vector<std::string> args, const WorkDir& dir, std::optional<std::chrono::milliseconds> timeLimit) {
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which Run owns by value, and execv needs the
  // closing null.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The paths are built before fork, so the child has only system calls left to make.
  const std::string cwd = dir.path().string();
  const std::string outPath = (dir / "run.out").string();
  const std::string errPath = (dir / "run.err").string();

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) ThrowErrno("fork");
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child can report trouble only through its exit status: 126 for a failed setup, 127 for a
    // failed execv.
    if (out < 0 || err < 0 || chdir(cwd.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  std::optional<std::chrono::steady_clock::time_point> deadline;
  if (timeLimit) deadline = start + *timeLimit;
  RunOutcome outcome{-1, "", "", false};
  const int status = Wait(pid, deadline, outcome.timedOut);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  outcome.out = ReadFile(outPath);
  outcome.err = ReadFile(errPath);
  if (outcome.exitCode == 127) outcome.err += "could not start " + args.front() + "\n";
  return outcome;
}

std::string DriverRunLog(const RunOutcome& run, std::chrono::milliseconds timeLimit) {
  std::string log;
  if (run.timedOut) {
    std::ostringstream seconds;
    // Counting in fractional seconds prints 1500 ms as "1.5 s".
    seconds << std::chrono::duration<double>(timeLimit).count() << " s";
    log += "the driver was still running after " + seconds.str() + " and was killed\n";
  } else if (run.exitCode != 0) {
    log += run.exitCode < 0 ? "the driver ended abnormally\n"
                            : "the driver ended with exit status " + std::to_string(run.exitCode) + "\n";
  }
  if (run.timedOut || run.exitCode != 0) log += "driver output:\n" + run.out;
  return log + run.err;
}

std::string CommandLine(const std::vector<std::string>& args) {
  std::string line = "$";
  for (const auto& arg : args) line += " " + arg;
  return line + "\n";
}

}  // namespace scribant::testing::detail
