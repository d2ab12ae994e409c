// A program started by a test: killed with the test if the test dies, reaped when it ends.
#include "child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace glimwick::e2e {

namespace {

// Inherited entries named in the changes are dropped first, then the non-empty ones are added
// back, so no changed name appears twice.
std::vector<std::string> ChangedEnvironment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (!changes.contains(text.substr(0, text.find('=')))) result.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) result.push_back(name + "=" + value);
  }
  return result;
}

// The pointers lead into the strings' own buffers, so `texts` must outlive the result and stay
// unmodified. execve finds the end by the null.
std::vector<char*> NullEnded(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment, int keepOpen) {
  // Everything the child needs is built before the fork: only exec-safe calls come after it.
  std::vector<std::string> argumentTexts{program};
  argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environmentTexts = ChangedEnvironment(environment);
  std::vector<char*> argv = NullEnded(argumentTexts);
  std::vector<char*> envp = NullEnded(environmentTexts);
  const pid_t parent = getpid();

  pid_ = fork();
  // The parent leaves here, also when fork failed: pid_ is then -1 and started() is false.
  if (pid_ != 0) return;
  // A test that crashes or is killed by its timeout takes the child with it.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // If the parent died before prctl took effect, no signal would come; a changed parent id reveals
  // that.
  if (getppid() != parent) _exit(127);
  // Standard input, output and error stay open; the default keepOpen of -1 spares no other
  // descriptor in this range.
  for (int fd = 3; fd < 256; ++fd) {
    if (fd != keepOpen) close(fd);
  }
  execve(program.c_str(), argv.data(), envp.data());
  // Reached only when execve fails, so the parent sees exit status 127 although started() is true.
  // _exit skips the exit handlers copied from the test.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  if (started() && !status_) Stop(std::chrono::seconds(5));
}

std::optional<int> ChildProcess::Poll() {
  // A child can be reaped only once, so its status is kept and later calls return it without
  // waiting again.
  if (status_ || !started()) return status_;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  return status_;
}

// Running out of time gives nothing and leaves the program running.
std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!Poll() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status_;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (Poll()) return;
  kill(pid_, SIGTERM);
  if (WaitFor(grace)) return;
  kill(pid_, SIGKILL);
  int status = 0;
  // SIGKILL can't be caught or ignored, so this wait may block until the child is reaped.
  waitpid(pid_, &status, 0);
  status_ = status;
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

}  // namespace glimwick::e2e
