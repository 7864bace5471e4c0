// The collision layer's cost per frame in a furnished flat: about 150 box colliders (walls,
// doors, furniture, dirt spots), the player walking with gravity, and the camera's ray.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "walk_step.h"

namespace fl {
namespace {

constexpr int kPlayerLayer = 8;
constexpr double kFrame = 1.0 / 60;

// Walks ahead at 2 m/s, turning a quarter whenever a wall or furniture stops it, and looks where
// it walks the way the player's camera does.
class FlatWalker : public Component {
 public:
  CharacterController* controller = nullptr;
  bool castRay = true;
  float heading = 0;
  Vec3 velocity{0, 0, 0};
  int hits = 0;

  void Update() override {
    bench::WalkStep(*controller, time().deltaTime, heading, velocity);
    if (!castRay) return;
    RaycastHit hit;
    const Vec3 eye = object().position() + Vec3(0, 0.7f, 0);
    const Vec3 ahead{std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))};
    if (Physics::Raycast(eye, ahead + Vec3(0, -0.3f, 0), 2, ~LayerBit(kPlayerLayer), hit)) ++hits;
  }
};

// Swings open and shut over 0.5 s, again and again.
class SwingingDoor : public Component {
 public:
  float angle = 0;
  float target = 90;
  void Update() override {
    const float step = std::min(180 * time().deltaTime, std::fabs(target - angle));
    angle += target > angle ? step : -step;
    if (angle == target) target = 90 - target;
    object().SetLocalEulerAngles({0, angle, 0});
  }
};

SceneObject& Block(World& w, SceneObject* parent, const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
  SceneObject& o = w.CreateObject(name, parent);
  o.SetLocalPosition(at);
  o.AddComponent<BoxCollider>([&](BoxCollider& b) {
    b.size = size;
    b.isTrigger = trigger;
  });
  return o;
}

// A 12 x 9 m flat in four rooms: outer and inner walls, two doors, 16 pieces of furniture of
// six boxes each (a top, four legs, a back), and ten dirt spots.
void BuildFlat(World& w) {
  w.Build([&] {
    SceneObject& flat = w.CreateObject("Flat");
    Block(w, &flat, "Floor", {6, -0.1f, 4.5f}, {12, 0.2f, 9});
    Block(w, &flat, "Ceiling", {6, 2.8f, 4.5f}, {12, 0.2f, 9});
    Block(w, &flat, "WallS", {6, 1.35f, -0.05f}, {12, 2.7f, 0.1f});
    Block(w, &flat, "WallN", {6, 1.35f, 9.05f}, {12, 2.7f, 0.1f});
    Block(w, &flat, "WallW", {-0.05f, 1.35f, 4.5f}, {0.1f, 2.7f, 9});
    Block(w, &flat, "WallE", {12.05f, 1.35f, 4.5f}, {0.1f, 2.7f, 9});
    Block(w, &flat, "InnerA", {6, 1.35f, 2}, {0.1f, 2.7f, 4});
    Block(w, &flat, "InnerB", {6, 1.35f, 7.5f}, {0.1f, 2.7f, 3});
    Block(w, &flat, "InnerC", {2, 1.35f, 4.5f}, {4, 2.7f, 0.1f});
    Block(w, &flat, "InnerD", {9.5f, 1.35f, 4.5f}, {5, 2.7f, 0.1f});
    for (int d = 0; d < 2; ++d) {
      SceneObject& hinge = w.CreateObject("Hinge" + std::to_string(d), &flat);
      hinge.SetLocalPosition(d == 0 ? Vec3(6, 0, 4) : Vec3(4, 0, 4.5f));
      hinge.AddComponent<SwingingDoor>();
      Block(w, &hinge, "Leaf", {0.45f, 1, 0}, {0.9f, 2, 0.04f});
    }
    for (int i = 0; i < 16; ++i) {
      SceneObject& piece = w.CreateObject("Furniture" + std::to_string(i), &flat);
      const float x = 0.8f + static_cast<float>(i % 4) * 3.0f;
      const float z = 0.8f + static_cast<float>(i / 4) * 2.3f;
      piece.SetLocalPosition({x, 0, z});
      piece.SetLocalEulerAngles({0, static_cast<float>(i * 23), 0});
      Block(w, &piece, "Top", {0, 0.75f, 0}, {0.8f, 0.05f, 0.5f});
      for (int leg = 0; leg < 4; ++leg) {
        Block(w, &piece, "Leg" + std::to_string(leg), {leg % 2 ? 0.35f : -0.35f, 0.37f, leg / 2 ? 0.2f : -0.2f},
              {0.05f, 0.74f, 0.05f});
      }
      Block(w, &piece, "Back", {0, 1.1f, 0.25f}, {0.8f, 0.7f, 0.04f});
    }
    for (int i = 0; i < 10; ++i) {
      Block(w, &flat, "Dirt" + std::to_string(i), {1.5f + static_cast<float>(i) * 1.0f, 0.05f, 3.3f},
            {0.5f, 0.1f, 0.5f}, true);
    }
    for (int i = 0; i < 26; ++i) {  // shelves and boxes along the walls
      Block(w, &flat, "Shelf" + std::to_string(i), {0.2f + static_cast<float>(i) * 0.45f, 0.4f, 8.8f},
            {0.35f, 0.8f, 0.3f});
    }
  });
}

CharacterController& AddPlayer(World& w, bool castRay) {
  CharacterController* controller = nullptr;
  w.Build([&] {
    SceneObject& player = w.CreateObject("Player");
    player.SetTag("Player");
    player.SetLayer(kPlayerLayer);
    player.SetPosition({3, 0.95f, 2});
    controller = &player.AddComponent<CharacterController>();
    player.AddComponent<FlatWalker>([&](FlatWalker& f) {
      f.controller = controller;
      f.castRay = castRay;
    });
  });
  return *controller;
}

size_t ColliderCount(const World& w) { return w.FindObjectsOfType<Collider>().size(); }

// The whole frame: the player's move and ray in its update, then the Physics-phase pass.
void BM_FlatFrame(benchmark::State& state) {
  SetLogEcho(false);
  World w;
  InstallPhysics(w);
  BuildFlat(w);
  AddPlayer(w, true);
  for (int i = 0; i < 60; ++i) w.Frame(kFrame);
  for (auto _ : state) w.Frame(kFrame);
  state.counters["colliders"] = static_cast<double>(ColliderCount(w));
}
BENCHMARK(BM_FlatFrame)->Unit(benchmark::kMicrosecond);

// The parts on their own.
void BM_PhysicsPass(benchmark::State& state) {
  SetLogEcho(false);
  World w;
  InstallPhysics(w);
  BuildFlat(w);
  for (int i = 0; i < 60; ++i) w.Frame(kFrame);
  for (auto _ : state) w.Frame(kFrame);
}
BENCHMARK(BM_PhysicsPass)->Unit(benchmark::kMicrosecond);

void BM_CharacterMove(benchmark::State& state) {
  SetLogEcho(false);
  World w;
  BuildFlat(w);
  CharacterController& player = AddPlayer(w, false);
  player.object().GetComponent<FlatWalker>()->SetEnabled(false);
  float t = 0;
  for (auto _ : state) {
    t += 0.05f;
    player.Move({0.033f * std::sin(t), -0.003f, 0.033f * std::cos(t)});
  }
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

void BM_CameraRay(benchmark::State& state) {
  SetLogEcho(false);
  World w;
  BuildFlat(w);
  AddPlayer(w, false);
  float t = 0;
  RaycastHit hit;
  for (auto _ : state) {
    t += 0.05f;
    benchmark::DoNotOptimize(
        Physics::Raycast(w, {3, 1.6f, 2}, {std::sin(t), -0.3f, std::cos(t)}, 2.5f, ~LayerBit(kPlayerLayer), hit));
  }
}
BENCHMARK(BM_CameraRay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fl
