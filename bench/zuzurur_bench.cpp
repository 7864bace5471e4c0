// The video platform: ten minutes of game time, headless, with a channel of ten videos and its
// window open on the computer, every frame of game logic timed (the counters give the worst
// single frame and the mean, in milliseconds). The channel grows ten times and pays out once; the
// store must come out of it with no key but the fixed ones the minutes write first (the growth
// adds none of its own), and its files' sizes are given in kilobytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "game_session.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kVideos = 10;
constexpr int kFrames = 10 * 60 * 60;  // ten minutes at 60 frames a second

GameSession MakeChannel() {
  return GameSession(RunMode::Headless, "zuzurur", 11,
                     {"setpref FirstMessage string readed",
                      "setpref 0 string readed",
                      "setpref ZuzUrur_Downloaded string true",
                      "setpref ZuzUrurRegister string Login",
                      "setpref ZuzUrurCount int 10",
                      "setpref ZuzUrurViews0 int 10",
                      "setpref ZuzUrurViews1 int 11",
                      "setpref ZuzUrurViews2 int 12",
                      "setpref ZuzUrurViews3 int 13",
                      "setpref ZuzUrurViews4 int 14",
                      "setpref ZuzUrurViews5 int 15",
                      "setpref ZuzUrurViews6 int 16",
                      "setpref ZuzUrurViews7 int 17",
                      "setpref ZuzUrurViews8 int 18",
                      "setpref ZuzUrurViews9 int 19",
                      "setpref ZuzUrurNames0 string Vlog",
                      "setpref ZuzUrurNames1 string Кошки",
                      "setpref ZuzUrurNames2 string Cooking",
                      "setpref ZuzUrurNames3 string Уборка",
                      "setpref ZuzUrurNames4 string Guitar",
                      "setpref ZuzUrurNames5 string Plants",
                      "setpref ZuzUrurNames6 string Games",
                      "setpref ZuzUrurNames7 string Танцы",
                      "setpref ZuzUrurNames8 string Pasta",
                      "setpref ZuzUrurNames9 string Q&A",
                      "setpref ZuzUrurRevenue float 99"});
}

// Seated with the video platform's window open; an opening that rolled a crash or a hacker is put
// away and tried again. Returns why the window did not come up, or "".
std::string OpenTheChannel(GameSession& game) {
  if (std::string error = bench::SitAndOpen(game, "ZuzUrurLauncherIcon", "ZuzUrurWindow"); !error.empty()) return error;
  return game.Do("active ZuzUrurVideosPage") == "true" ? "" : "the channel did not open";
}

// The store's database file, or its write-ahead log: the log is copied back into the database
// half a second of wall-clock time after the commits pause, which a headless run of simulated
// minutes in a second never gives it, so the log stands for what ten minutes wrote.
uintmax_t FileKilobytes(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t bytes = std::filesystem::file_size(file, error);
  return error ? 0 : bytes / 1024;
}

void BM_ZuzUrurTenMinutes(benchmark::State& state) {
  GameSession game = MakeChannel();
  std::string error = game.error.empty() ? OpenTheChannel(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const Value before = Value::parse(game.Do("prefs"));
  const size_t keysBefore = before.size();
  const std::filesystem::path database = game.dir() / "prefs.sqlite";
  const uintmax_t databaseBefore = FileKilobytes(database);
  double worst = 0;
  double total = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      game.Frame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
    }
  }
  game.Do("frames 1");  // the last frame's writes are committed
  const Value after = Value::parse(game.Do("prefs"));
  const size_t keysAfter = after.size();
  std::string firstWritten;  // the keys the ten minutes wrote first
  for (const auto& [key, value] : after.items()) {
    if (!before.contains(key)) firstWritten += key + " ";
  }
  state.SetLabel("new keys: " + firstWritten);
  state.counters["worst_frame_ms"] = worst;
  state.counters["mean_frame_ms"] = total / kFrames;
  state.counters["store_keys_before"] = static_cast<double>(keysBefore);
  state.counters["store_keys_after"] = static_cast<double>(keysAfter);
  state.counters["database_kb_before"] = static_cast<double>(databaseBefore);
  state.counters["database_kb_after"] = static_cast<double>(FileKilobytes(database));
  state.counters["log_kb_after"] = static_cast<double>(FileKilobytes(game.dir() / "prefs.sqlite-wal"));
  state.counters["subscribers"] = Value::parse(game.Do("pref ZuzUrurSubs")).get<double>();
  state.counters["videos"] = kVideos;
}
BENCHMARK(BM_ZuzUrurTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
}  // namespace fl
