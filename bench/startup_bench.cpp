// Spawn to first frame: what a player waits for, the game's start-up against a bare Qt window.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bare_window.h"
#include "first_frame.h"
#include "quiet_qt.h"
#include "start_up.h"
#include "stats.h"
#include "window_switch.h"

extern char** environ;

namespace {

using namespace glimwick::bench;

constexpr int kDefaultRounds = 40;
constexpr const char* kKinds[] = {"glimwick", "bare"};

// The machine's one steady clock, the same in the parent and in its children.
long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One start: the game's own start-up, or the bare window; reports when its first frame is out.
int RunChild(const std::string& kind, int argc, char** argv) {
  QuietSizeHintWarnings();
  QApplication application(argc, argv);
  FirstPaintWatch watch;
  glimwick::WindowSwitch windows;
  if (kind == "glimwick") {
    glimwick::StartGlimwick(windows);
  } else if (kind == "bare") {
    NewBareWindow()->show();
  } else {
    std::fprintf(stderr, "unknown child kind: %s\n", kind.c_str());
    return 2;
  }
  RunUntilFirstFrame(watch);
  const long long frameAt = MonotonicNanoseconds();

  std::printf("%lld %ld %s\n", frameAt, PeakResidentKiB(),
              qPrintable(QGuiApplication::platformName()));
  std::fflush(stdout);
  // Tearing the windows down is no part of start-up.
  std::_Exit(0);
}

struct Sample {
  double ms = 0;
  double peakKiB = 0;
  std::string platform;
};

// Spawns this program as a child of the given kind, timed from just before the spawn to the
// moment the child reports its first frame out.
bool RunSample(const char* kind, Sample& sample) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  char self[] = "/proc/self/exe";
  char child[] = "--child";
  std::string kindText = kind;
  char* const args[] = {self, child, kindText.data(), nullptr};

  const long long spawnedAt = MonotonicNanoseconds();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return false;
  }

  std::string output;
  char buffer[256];
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;

  long long frameAt = 0;
  char platform[64] = {};
  if (std::sscanf(output.c_str(), "%lld %lf %63s", &frameAt, &sample.peakKiB, platform) != 3)
    return false;
  sample.ms = static_cast<double>(frameAt - spawnedAt) / 1e6;
  sample.platform = platform;
  return true;
}

int RunParent(int rounds) {
  std::vector<double> ms[2];
  std::vector<double> peakKiB[2];
  std::string platform;
  // One of each first, uncounted, so neither kind pays for a cold disk cache.
  for (int round = -1; round < rounds; ++round) {
    for (int turn = 0; turn < 2; ++turn) {
      // The kind that goes first changes every round, so neither always follows the other.
      const int first = (round + 2) % 2;
      const int kind = turn == 0 ? first : 1 - first;
      Sample sample;
      if (!RunSample(kKinds[kind], sample)) {
        std::fprintf(stderr, "the %s child failed\n", kKinds[kind]);
        return 1;
      }
      platform = sample.platform;
      if (round < 0) continue;
      ms[kind].push_back(sample.ms);
      peakKiB[kind].push_back(sample.peakKiB);
    }
  }

  std::printf(
      "Spawn to the first frame out (Qt platform %s): %d rounds, one start of each kind a "
      "round, in turns\n",
      platform.c_str(), rounds);
  std::printf("  %-10s %10s %10s %10s %10s %10s %12s\n", "window", "median ms", "q1 ms", "q3 ms",
              "min ms", "max ms", "peak MiB");
  double medianMs[2];
  double medianMiB[2];
  for (int kind = 0; kind < 2; ++kind) {
    medianMs[kind] = Median(ms[kind]);
    medianMiB[kind] = Median(peakKiB[kind]) / 1024.0;
    std::printf("  %-10s %10.2f %10.2f %10.2f %10.2f %10.2f %12.2f\n", kKinds[kind], medianMs[kind],
                Quantile(ms[kind], 0.25), Quantile(ms[kind], 0.75), Quantile(ms[kind], 0.0),
                Quantile(ms[kind], 1.0), medianMiB[kind]);
  }
  const double timeRatio = medianMs[0] / medianMs[1];
  const double memoryRatio = medianMiB[0] / medianMiB[1];
  std::printf("  ratio of the medians, glimwick/bare: time %.3f, peak memory %.3f\n\n", timeRatio,
              memoryRatio);
  const std::string timeLabel = "first frame (" + platform + "), glimwick/bare";
  const std::string memoryLabel = "peak memory (" + platform + "), glimwick/bare";
  PrintTarget(timeLabel.c_str(), timeRatio, 0.15, Judged::AtMost);
  PrintTarget(memoryLabel.c_str(), memoryRatio, 0.10, Judged::AtMost);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2], argc, argv);

  int rounds = kDefaultRounds;
  if (argc >= 3 && std::strcmp(argv[1], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[2]));
  return RunParent(rounds);
}
