// The video platform: ten minutes of game time, headless, with a channel of ten videos and its
// window open on the computer, every frame of game logic timed (the counters give the worst
// single frame and the mean, in milliseconds). The channel grows ten times and pays out once; the
// store must come out of it with as many keys as it went in with (the growth adds none), and its
// size on disk is given in kilobytes.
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
  game.Do("step 2");
  if (game.Do("use Computer") != "ok") return "the computer could not be used";
  game.Do("step 0.3");
  for (int attempt = 0; attempt < 20 && game.Do("active ZuzUrurWindow") != "true"; ++attempt) {
    for (const char* event : {"HackScreen", "BlueScreen"}) {
      if (SceneObject* screen = game.world().Find(event)) screen->SetActive(false);
    }
    game.Do("click ZuzUrurLauncherIcon");
  }
  game.Do("step 1.5");
  return game.Do("active ZuzUrurVideosPage") == "true" ? "" : "the channel did not open";
}

uintmax_t StoreBytes(const std::filesystem::path& dir) {
  uintmax_t bytes = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (entry.is_regular_file() && entry.path().filename().string().rfind("prefs", 0) == 0) bytes += entry.file_size();
  }
  return bytes;
}

void BM_ZuzUrurTenMinutes(benchmark::State& state) {
  GameSession game = MakeChannel();
  std::string error = game.error.empty() ? OpenTheChannel(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const size_t keysBefore = Value::parse(game.Do("prefs")).size();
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
  const size_t keysAfter = Value::parse(game.Do("prefs")).size();
  state.counters["worst_frame_ms"] = worst;
  state.counters["mean_frame_ms"] = total / kFrames;
  state.counters["store_keys_before"] = static_cast<double>(keysBefore);
  state.counters["store_keys_after"] = static_cast<double>(keysAfter);
  state.counters["store_kb"] = static_cast<double>(StoreBytes(game.dir())) / 1024.0;
  state.counters["subscribers"] = Value::parse(game.Do("pref ZuzUrurSubs")).get<double>();
  state.counters["videos"] = kVideos;
}
BENCHMARK(BM_ZuzUrurTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
}  // namespace fl
