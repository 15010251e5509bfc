// The thumbnailer's command as a file manager runs it: one vorttool process per sample map and
// size, from start to the written PNG (wall-clock). The floor is the same program started only to
// print its usage, which is what the process start and the libraries cost. File managers give
// a thumbnailer a few seconds; the figure that matters is each map's time as a share of 2 s.
#include "platform/Directory.h"
#include "platform/GameFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the command with its output discarded; returns its exit status, or -1. Adds the CPU time
// the command used (user and system) to `cpuSeconds`: on a shared machine that figure moves less
// than the wall-clock one.
int RunQuietly(const std::vector<std::string>& command, double& cpuSeconds) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) {
    return -1;
  }
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return WEXITSTATUS(status);
}

// The vorttool beside the benchmark, or VORT_BENCH_VORTTOOL (another build, to compare with; it
// finds the sample maps' assets through VORTBLAST3D_DIR when they are not beside it).
std::string Vorttool() {
  const char* other = std::getenv("VORT_BENCH_VORTTOOL");
  return other != nullptr ? other : platform::JoinPath(platform::ProgramFolder(), "vorttool");
}

void ReportCommandCpu(benchmark::State& state, double cpuSeconds) {
  state.counters["command_cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_StartOnly(benchmark::State& state) {
  double cpu = 0;
  for (auto _ : state) {
    if (RunQuietly({Vorttool()}, cpu) != 2) {
      state.SkipWithError("vorttool did not start");
      return;
    }
  }
  ReportCommandCpu(state, cpu);
}
BENCHMARK(BM_StartOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_Thumbnail(benchmark::State& state, const std::string& map) {
  const std::string out = "/tmp/vort_bench_thumbnail_" + std::to_string(getpid()) + ".png";
  const std::string size = std::to_string(state.range(0));
  double cpu = 0;
  for (auto _ : state) {
    if (RunQuietly({Vorttool(), "map", "render", map, out, "--thumbnail", size}, cpu) != 0) {
      state.SkipWithError("the thumbnail was not made");
      break;
    }
  }
  ReportCommandCpu(state, cpu);
  std::remove(out.c_str());
}

// One benchmark per sample map beside the programs.
const bool kRegistered = [] {
  const std::string maps = platform::JoinPath(platform::ProgramFolder(), platform::kMapsFolder);
  for (const platform::ListedFile& listed : platform::MergedListing({maps}, "", "*.vmp")) {
    const std::string& map = listed.Path;
    const std::string name = "BM_Thumbnail/" + map.substr(map.rfind('/') + 1);
    benchmark::RegisterBenchmark(name.c_str(), BM_Thumbnail, map)
        ->Arg(128)
        ->Arg(256)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
