// A program started by a test: killed with the test if the test dies, reaped when it ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glimwick::e2e {

class ChildProcess {
 public:
  // Starts `program` with `arguments`, this environment changed by `environment` (an empty value
  // removes the variable), and `keepOpen` left open in it.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment = {}, int keepOpen = -1);
  // Kills the program if it is still running.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }

  // The raw wait status once the program has ended, or nothing while it runs.
  std::optional<int> Poll();
  std::optional<int> WaitFor(std::chrono::milliseconds timeout);
  // Asks it to end (SIGTERM), then kills it if it has not ended within `grace`.
  void Stop(std::chrono::milliseconds grace);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// "exited with status 0", "killed by signal 11", for failure messages.
std::string DescribeStatus(int status);

}  // namespace glimwick::e2e
