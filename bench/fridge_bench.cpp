// The fridge at its largest, full: the screen opened at the fridge, all 24 foods eaten one tap a
// frame, 24 foods ordered from the market one a frame, the screen closed; every frame of game
// logic timed with the tap or the order in it (headless). And the first opening of the screen
// drawn off-screen, when the food pictures are painted: the frame a player would feel stall.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "game_session.h"
#include "platform/render/gl_renderer.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kCells = 24;
constexpr int kOpenFrames = 20;  // the 0.3 s grow, and a little
constexpr std::array<std::string_view, 4> kOrders = {"Burger", "Milk", "Sushi", "Chips"};

std::string Cell(int i) { return "FoodCell" + std::to_string(i); }

struct Frames {
  double worst = 0;
  double total = 0;
  int count = 0;
  // Runs the line (if any) and one frame, timed together.
  void Time(GameSession& game, const std::string& line) {
    const auto start = std::chrono::steady_clock::now();
    if (!line.empty()) game.Do(line);
    game.Frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, ms);
    total += ms;
    ++count;
  }
};

void BM_FullFridgeEatenAndRefilled(benchmark::State& state) {
  GameSession game(RunMode::Headless, "fridge", 7, {"setpref FirstMessage string readed", "setpref FridgeLevel int 2"});
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Do("step 1");
  game.Do("set BankPhone.Balance 1000000");
  for (int i = 0; i < kCells; ++i) game.Do("call MarketItems/Burger:MarketDelivery.BuyFood 3");
  Frames frames;
  for (auto _ : state) {
    frames.Time(game, "call FridgeLarge:ActionProcess.Action");
    for (int i = 1; i < kOpenFrames; ++i) frames.Time(game, "");
    for (int i = 0; i < kCells; ++i) {
      game.Do("set Needs.hunger 10");
      frames.Time(game, "call " + Cell(i) + ":Food.RemoveFood");
    }
    for (int i = 0; i < kCells; ++i) {
      const std::string food(kOrders[static_cast<size_t>(i) % kOrders.size()]);
      frames.Time(game, "call MarketItems/" + food + ":MarketDelivery.BuyFood 3");
    }
    frames.Time(game, "call FridgeScreen:ScaleOpenClose.OnClose");
    for (int i = 1; i < kOpenFrames; ++i) frames.Time(game, "");
    if (game.Do("text FoodCountText") != "\"24 / 24\"" || game.Do("active FridgeScreen") != "false") {
      state.SkipWithError("the fridge did not end full and closed");
      return;
    }
  }
  state.counters["worst_frame_ms"] = frames.worst;
  state.counters["mean_frame_ms"] = frames.count ? frames.total / frames.count : 0;
}
BENCHMARK(BM_FullFridgeEatenAndRefilled)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// A fresh game each repetition, so the pictures are painted anew: the slowest frame of the
// screen's opening, drawn.
void BM_FirstFridgeOpeningDrawn(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    GameSession game(RunMode::Offscreen, "fridge-drawn", 7,
                     {"setpref FirstMessage string readed", "setpref FridgeLevel int 2"});
    if (!game.error.empty()) {
      state.SkipWithError(game.error.c_str());
      return;
    }
    game.Do("step 1");
    game.Do("set BankPhone.Balance 1000");
    for (const std::string_view food : kOrders)
      game.Do("call MarketItems/" + std::string(food) + ":MarketDelivery.BuyFood 3");
    game.Frame();
    FinishDrawing();
    state.ResumeTiming();
    double worst = 0;
    game.Do("call FridgeLarge:ActionProcess.Action");
    for (int i = 0; i < kOpenFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      game.Frame();
      FinishDrawing();
      worst =
          std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_frame_ms"] = worst;
  }
}
BENCHMARK(BM_FirstFridgeOpeningDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace
}  // namespace fl
