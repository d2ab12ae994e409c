// Startup to the first painted frame, the game's main window against a bare one.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app_setup.h"
#include "bare_window.h"
#include "main_window.h"
#include "paint_watch.h"
#include "quiet_qt.h"
#include "stats.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace glimwick::bench;

constexpr int kDefaultSamples = 30;
constexpr const char* kKinds[] = {"glimwick", "bare"};

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One sample: build the window, show it, run the events until its central widget has been painted.
int RunChild(const std::string& kind, Clock::time_point start, int argc, char** argv) {
  QuietSizeHintWarnings();
  QApplication application(argc, argv);
  QMainWindow* window = nullptr;
  if (kind == "glimwick") {
    glimwick::SetUpApplication();
    window = new glimwick::MainWindow;
  } else if (kind == "bare") {
    window = NewBareWindow();
  } else {
    std::fprintf(stderr, "unknown child kind: %s\n", kind.c_str());
    return 2;
  }
  PaintWatch watch(window->centralWidget());
  window->show();
  while (!watch.painted()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

  std::printf("%.4f %ld %s\n", ms, PeakResidentKiB(), qPrintable(QGuiApplication::platformName()));
  std::fflush(stdout);
  // Tearing the windows down is no part of startup.
  std::_Exit(0);
}

struct Sample {
  double ms = 0;
  double peakKiB = 0;
  std::string platform;
};

// Runs this program again as a child of the given kind and reads back its one line.
bool RunSample(const char* self, const char* kind, Sample& sample) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    char* const args[] = {const_cast<char*>(self), const_cast<char*>("--child"),
                          const_cast<char*>(kind), nullptr};
    execv("/proc/self/exe", args);
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;

  char platform[64] = {};
  if (std::sscanf(output.c_str(), "%lf %lf %63s", &sample.ms, &sample.peakKiB, platform) != 3)
    return false;
  sample.platform = platform;
  return true;
}

int RunParent(const char* self, int samples) {
  std::vector<double> ms[2];
  std::vector<double> peakKiB[2];
  std::string platform;
  // One of each first, uncounted, so neither kind pays for a cold disk cache.
  for (int round = -1; round < samples; ++round) {
    for (int turn = 0; turn < 2; ++turn) {
      // The kind that goes first changes every round, so neither always follows the other.
      const int first = (round + 2) % 2;
      const int kind = turn == 0 ? first : 1 - first;
      Sample sample;
      if (!RunSample(self, kKinds[kind], sample)) {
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
      "Startup to the first painted frame: %d fresh processes of each, taking turns (Qt platform: "
      "%s)\n",
      samples, platform.c_str());
  std::printf("  %-10s %12s %10s %10s %18s\n", "window", "median ms", "min ms", "max ms",
              "median peak MiB");
  double medianMs[2];
  double medianMiB[2];
  for (int kind = 0; kind < 2; ++kind) {
    medianMs[kind] = Median(ms[kind]);
    medianMiB[kind] = Median(peakKiB[kind]) / 1024.0;
    std::printf("  %-10s %12.2f %10.2f %10.2f %18.2f\n", kKinds[kind], medianMs[kind],
                *std::min_element(ms[kind].begin(), ms[kind].end()),
                *std::max_element(ms[kind].begin(), ms[kind].end()), medianMiB[kind]);
  }
  const double timeRatio = medianMs[0] / medianMs[1];
  const double memoryRatio = medianMiB[0] / medianMiB[1];
  std::printf("  ratio glimwick/bare: time %.3f, peak memory %.3f\n\n", timeRatio, memoryRatio);
  PrintTarget("startup time, glimwick/bare", timeRatio, 0.10, Judged::AtMost);
  PrintTarget("startup peak memory, glimwick/bare", memoryRatio, 0.10, Judged::AtMost);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Startup is timed from here, before the application object exists.
  const Clock::time_point start = Clock::now();
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
    return RunChild(argv[2], start, argc, argv);

  int samples = kDefaultSamples;
  if (argc >= 3 && std::strcmp(argv[1], "--samples") == 0)
    samples = std::max(1, std::atoi(argv[2]));
  return RunParent(argv[0], samples);
}
