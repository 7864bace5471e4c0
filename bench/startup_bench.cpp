// Wall time from starting `flatlife --headless` to its answer to `quit`.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void BM_HeadlessStartToQuit(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "flatlife-startup-bench";
  std::filesystem::create_directories(dir);
  const std::string cmd = "echo quit | " + std::string(FLATLIFE_BINARY) + " --headless --data-dir '" +
                          dir.string() + "' 2>/dev/null";
  for (auto _ : state) {
    FILE* p = ::popen(cmd.c_str(), "r");
    char buffer[64];
    while (p && std::fgets(buffer, sizeof buffer, p)) {
    }
    if (p) ::pclose(p);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessStartToQuit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace
