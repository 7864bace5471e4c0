// How the game's cost grows with its scene: the real game scene padded by a factor (1, 4, 16) with
// copies of the flat's furniture beside it (drawn and solid, as the flat's own are), UI panels of
// boxes, labels and buttons under the heads-up display, and a walker (a character controller that
// walks round its flat) in the flat and in every copy. Four figures at each factor: the headless
// game frame, the UI layout pass, the physics of a frame (every walker's move, then the
// Physics-phase pass) and the unload of the whole scene. At the end a table gives each figure's
// ratio to its 1x cost; cost that grows with the scene and no faster keeps the 16x ratio near 16.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game_session.h"
#include "kit/builder.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_layout.h"
#include "walk_step.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr float kCopyPitch = 40;  // metres between the flat and each copy of it
constexpr int kPlayerLayer = 8;

// Walks ahead at 2 m/s and turns whenever something stops it, so the walk covers its flat.
class Walker : public Component {
 public:
  CharacterController* controller = nullptr;
  float heading = 0;
  Vec3 velocity{0, 0, 0};
  bool onItsOwn = true;  // false on the player, whom its controls move in the game's frames

  void Update() override {
    if (onItsOwn) Walk();
  }

  void Walk() {
    const float dt = time().deltaTime > 0 ? time().deltaTime : static_cast<float>(bench::kFrame);
    bench::WalkStep(*controller, dt, heading, velocity);
  }
};

// What the flat is made of: everything drawn or solid that is not the player.
bool IsFurniture(const SceneObject& o) { return o.GetComponent<BoxCollider>() || o.GetComponent<MeshRenderer>(); }

void CollectFurniture(SceneObject& o, std::vector<SceneObject*>& out) {
  if (o.GetComponent<CharacterController>() || o.rect()) return;
  if (IsFurniture(o)) out.push_back(&o);
  for (const auto& child : o.children()) CollectFurniture(*child, out);
}

// A copy of a drawn or solid object of the flat, shifted by offset: same pose, collider, mesh and
// surfaces.
void CopyFurniture(World& w, SceneObject& parent, const SceneObject& from, const Vec3& offset) {
  SceneObject& copy = w.CreateObject(from.name(), &parent);
  copy.SetPosition(from.position() + offset);
  copy.SetRotation(from.rotation());
  const Mat4 m = from.WorldMatrix();
  copy.SetLocalScale({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
  if (const auto* box = from.GetComponent<BoxCollider>()) {
    copy.AddComponent<BoxCollider>([&](BoxCollider& b) {
      b.size = box->size;
      b.center = box->center;
      b.isTrigger = box->isTrigger;
    });
  }
  if (const auto* look = from.GetComponent<MeshRenderer>()) {
    MeshRenderer& renderer = copy.AddComponent<MeshRenderer>();
    if (const auto* filter = from.GetComponent<MeshFilter>()) renderer.SetMesh(filter->mesh);
    renderer.SetSharedMaterials(look->sharedMaterials());
  }
}

void AddWalker(World& w, SceneObject& parent, const Vec3& at, float heading) {
  SceneObject& body = w.CreateObject("Walker", &parent);
  body.SetLayer(kPlayerLayer);
  body.SetPosition(at);
  auto& controller = body.AddComponent<CharacterController>([](CharacterController& c) {
    c.height = 1.8f;
    c.radius = 0.3f;
    c.layerMask = ~LayerBit(kPlayerLayer);
  });
  body.AddComponent<Walker>([&](Walker& walker) {
    walker.controller = &controller;
    walker.heading = heading;
  });
}

// The text of the padding panels: the builder's plain size of old, so the figures stay comparable.
constexpr TextStyle kPadText = style::kButtonLarge.Regular();

// A panel of the kind the coming screens are made of: a backdrop, a title, a line of text and a
// button with its caption: six elements.
void AddPanel(Ui& under, int index) {
  const float x = static_cast<float>(index % 12) * 150 - 825;
  const float y = static_cast<float>(index / 12 % 7) * 140 - 420;
  Ui panel = under.Child("PadPanel" + std::to_string(index)).At(x, y).Size(140, 130).Box({0.2f, 0.2f, 0.25f, 0.01f});
  panel.Passive();
  panel.Child("Title").Anchor(0.5f, 1).At(0, -20).Size(120, 30).Words("Panel " + std::to_string(index), kPadText);
  panel.Child("Line").Anchor(0.5f, 0.5f).Size(120, 24).Words("a line of text", kPadText);
  Ui button = panel.Child("Go").Anchor(0.5f, 0).At(0, 24).Size(100, 36).Button({0.3f, 0.5f, 0.8f, 0.01f});
  button.Child("Caption").Stretch().Words("Go", kPadText).Passive();
}

// The game scene at `factor` times its furniture, UI elements and walkers.
class PaddedGame : public GameSession {
 public:
  explicit PaddedGame(int factor) : GameSession(RunMode::Headless, "scale" + std::to_string(factor), 7) {
    if (!error.empty()) return;
    Do("step 1");  // a second for the scene to settle
    World& w = World::Current();
    std::vector<SceneObject*> furniture;
    for (SceneObject* root : w.Roots()) CollectFurniture(*root, furniture);
    SceneObject* player = w.Find("Player");
    const Vec3 spawn = player ? player->position() : Vec3(0, 1, 0);
    if (player) {  // the physics figure walks the player too: one walker per flat at every factor
      if (auto* controller = player->GetComponent<CharacterController>()) {
        player->AddComponent<Walker>([&](Walker& walker) {
          walker.controller = controller;
          walker.onItsOwn = false;
        });
      }
    }
    const size_t uiBase = LayOutUi(w).nodes.size();
    w.Build([&] {
      for (int k = 1; k < factor; ++k) {
        SceneObject& flat = w.CreateObject("FlatCopy" + std::to_string(k));
        const Vec3 offset{kCopyPitch * static_cast<float>(k), 0, 0};
        for (const SceneObject* piece : furniture) CopyFurniture(w, flat, *piece, offset);
        AddWalker(w, flat, spawn + offset, static_cast<float>(k * 31));
      }
      SceneObject* hud = w.Find("HUD");
      if (!hud) return;
      Ui pad = Ui(*hud).Child("Padding").Stretch();
      pad.Passive();
      const size_t wanted = uiBase * static_cast<size_t>(factor);
      for (int i = 0; LayOutCount(w) < wanted; ++i) AddPanel(pad, i);
    });
    Do("step 1");
    for (SceneObject* root : w.Roots()) CollectWalkers(*root);
    furniture_ = furniture.size() * static_cast<size_t>(factor);
    uiNodes_ = LayOutUi(w).nodes.size();
  }

  std::vector<Walker*> walkers;
  size_t furniture_ = 0;
  size_t uiNodes_ = 0;

 private:
  static size_t LayOutCount(World& w) { return LayOutUi(w).nodes.size(); }
  void CollectWalkers(SceneObject& o) {
    if (auto* walker = o.GetComponent<Walker>()) walkers.push_back(walker);
    for (const auto& child : o.children()) CollectWalkers(*child);
  }
};

// The median of each figure at each factor, for the table at the end.
std::map<std::string, std::map<int, double>>& Figures() {
  static std::map<std::string, std::map<int, double>> figures;
  return figures;
}

void Record(benchmark::State& state, const std::string& figure, int factor, double seconds) {
  const double perIteration = seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  auto& slot = Figures()[figure][factor];
  slot = slot == 0 ? perIteration : std::min(slot, perIteration);
}

std::unique_ptr<PaddedGame> Game(benchmark::State& state) {
  auto game = std::make_unique<PaddedGame>(static_cast<int>(state.range(0)));
  if (!game->error.empty()) state.SkipWithError(game->error.c_str());
  return game;
}

void Count(benchmark::State& state, const PaddedGame& game) {
  state.counters["furniture"] = static_cast<double>(game.furniture_);
  state.counters["ui"] = static_cast<double>(game.uiNodes_);
  state.counters["walkers"] = static_cast<double>(game.walkers.size());
}

// A headless frame of the game: the player walks in a slow circle while every walker walks too.
void BM_ScaleFrame(benchmark::State& state) {
  auto game = Game(state);
  if (!game->error.empty()) return;
  DriverStick(0.35f, 1);
  double total = 0;
  for (auto _ : state) {
    DriverDrag(0.5f, 0);
    const auto start = std::chrono::steady_clock::now();
    game->Frame();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Record(state, "headless frame", static_cast<int>(state.range(0)), total);
  Count(state, *game);
  ResetDriverControls();
}

void BM_ScaleLayout(benchmark::State& state) {
  auto game = Game(state);
  if (!game->error.empty()) return;
  World& w = World::Current();
  UiFrame frame;
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    LayOutUi(w, frame);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(frame.nodes.data());
  }
  Record(state, "UI layout", static_cast<int>(state.range(0)), total);
  Count(state, *game);
}

// The physics of a frame: every walker's move (the player's too), then the Physics-phase pass.
void BM_ScalePhysics(benchmark::State& state) {
  auto game = Game(state);
  if (!game->error.empty()) return;
  World& w = World::Current();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (Walker* walker : game->walkers) walker->Walk();
    Physics::Step(w);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Record(state, "physics step", static_cast<int>(state.range(0)), total);
  Count(state, *game);
}

// Leaving the padded game scene for an empty one: every object deactivated, told and freed.
void BM_ScaleTeardown(benchmark::State& state) {
  static const bool registered = [] {
    RegisterScene("ScaleBenchEmpty", [](World&) {});
    return true;
  }();
  (void)registered;
  double fastest = 0;  // each unload is one long call: the quickest is the least disturbed
  for (auto _ : state) {
    state.PauseTiming();
    auto game = Game(state);
    if (!game->error.empty()) return;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    World::Current().LoadSceneNow("ScaleBenchEmpty");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fastest = fastest == 0 ? took : std::min(fastest, took);
    state.PauseTiming();
    Count(state, *game);
    game.reset();
    state.ResumeTiming();
  }
  Record(state, "scene teardown", static_cast<int>(state.range(0)), fastest * static_cast<double>(state.iterations()));
}

BENCHMARK(BM_ScaleFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_ScaleLayout)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_ScalePhysics)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_ScaleTeardown)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(7);

void PrintTable() {
  std::printf("\n%-16s %12s %10s %10s\n", "figure", "1x (us)", "4x / 1x", "16x / 1x");
  for (const auto& [figure, byFactor] : Figures()) {
    const auto base = byFactor.find(1);
    if (base == byFactor.end() || base->second <= 0) continue;
    auto ratio = [&](int factor) {
      const auto it = byFactor.find(factor);
      return it == byFactor.end() ? 0.0 : it->second / base->second;
    };
    std::printf("%-16s %12.1f %10.2f %10.2f\n", figure.c_str(), base->second * 1e6, ratio(4), ratio(16));
  }
}

}  // namespace
}  // namespace fl

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fl::PrintTable();
  return 0;
}
