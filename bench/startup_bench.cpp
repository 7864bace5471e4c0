// Wall time from starting `flatlife --headless` to its answer to `quit`, and to the first frame of
// the game scene (through the title, as a player with a language chosen comes in).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Runs the headless game on `script` (driver lines) once per iteration; fails the benchmark when
// a reply never contains `expected`.
void RunHeadless(benchmark::State& state, const std::string& name, const std::string& script,
                 const std::string& expected) {
  const auto dir = std::filesystem::temp_directory_path() / ("flatlife-startup-bench-" + name);
  std::filesystem::create_directories(dir);
  const std::string cmd = "printf '" + script + "' | " + std::string(FLATLIFE_BINARY) + " --headless --data-dir '" +
                          dir.string() + "' 2>/dev/null";
  for (auto _ : state) {
    FILE* p = ::popen(cmd.c_str(), "r");
    char buffer[256];
    bool seen = expected.empty();
    while (p && std::fgets(buffer, sizeof buffer, p))
      seen = seen || std::string(buffer).find(expected) != std::string::npos;
    if (p) ::pclose(p);
    if (!seen) {
      state.SkipWithError(("no reply said " + expected).c_str());
      break;
    }
  }
  std::filesystem::remove_all(dir);
}

void BM_HeadlessStartToQuit(benchmark::State& state) { RunHeadless(state, "quit", "quit\\n", ""); }
BENCHMARK(BM_HeadlessStartToQuit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

// The title hands over to the game scene in its 61st frame; `scene` then names it.
void BM_HeadlessStartToGameScene(benchmark::State& state) {
  RunHeadless(state, "game", "setpref Lang int 0\\nrestart\\ncall LaunchControl.LoadMenu\\nframes 61\\nscene\\nquit\\n",
              "\"Game\"");
}
BENCHMARK(BM_HeadlessStartToGameScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace
