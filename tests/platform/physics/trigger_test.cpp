#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace fl::test {
namespace {

// Notes every trigger entry its object hears, with the frame it came in.
class Entries : public Component {
 public:
  std::vector<std::string> names;
  std::vector<uint64_t> frames;
  std::function<void(SceneObject&)> react;
  void OnTriggerEnter(SceneObject& other) override {
    names.push_back(other.name());
    frames.push_back(time().frameCount);
    if (react) react(other);
  }
};

// A zone 1 m deep across the player's path at z 2.5..3.5.
class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest()
      : floor(Floor()),
        zone(Box("Zone", {0, 0.5f, 3}, {2, 1, 1}, 0, true)),
        zoneEntries(zone.AddComponent<Entries>()),
        player(Player({0, 0, 0})),
        playerEntries(player.object().AddComponent<Entries>()),
        walker(WalkerOn(player, {0, 0, 2})) {}

  // Touching counts from within the skin width.
  bool PlayerInZone() const {
    const float z = player.object().position().z;
    const float reach = player.radius + player.skinWidth;
    return z + reach >= 2.5f && z - reach <= 3.5f;
  }

  SceneObject& floor;
  SceneObject& zone;
  Entries& zoneEntries;
  CharacterController& player;
  Entries& playerEntries;
  Walker& walker;
};

TEST_F(TriggerTest, EntryIsToldToBothSidesOncePerVisitInTheFrameItHappens) {
  uint64_t firstInside = 0;
  for (int i = 0; i < 180; ++i) {  // walks through the zone and 2 m past it
    Frames(1);
    if (!firstInside && PlayerInZone()) firstInside = world.time().frameCount;
  }
  ASSERT_GT(firstInside, 0u);
  EXPECT_EQ(zoneEntries.names, std::vector<std::string>{"Player"});
  EXPECT_EQ(zoneEntries.frames, std::vector<uint64_t>{firstInside});
  EXPECT_EQ(playerEntries.names, std::vector<std::string>{"Zone"});
  EXPECT_TRUE(player.object().CompareTag("Player"));

  walker.walk = {0, 0, -2};  // back through it
  Frames(180);
  EXPECT_EQ(zoneEntries.names.size(), 2u);
  EXPECT_EQ(playerEntries.names.size(), 2u);
}

TEST_F(TriggerTest, StandingStillInsideIsOneEntry) {
  walker.walk = {0, 0, 0};
  player.object().SetPosition({0, 0.92f, 3});
  Frames(60);
  EXPECT_EQ(zoneEntries.names.size(), 1u);
  player.SetEnabled(false);  // a disabled controller has no capsule: it has left
  Frames(2);
  player.SetEnabled(true);
  Frames(2);
  EXPECT_EQ(zoneEntries.names.size(), 2u);
}

TEST_F(TriggerTest, MovedSolidsCountStaticOnesAndTriggersDoNot) {
  walker.walk = {0, 0, 0};
  Box("Shelf", {0.9f, 0.5f, 3}, {0.5f, 0.5f, 0.5f});                // in the zone from the start
  Box("OtherZone", {-0.9f, 0.5f, 3}, {0.5f, 0.5f, 0.5f}, 0, true);  // triggers meet no triggers
  SceneObject& crate = Box("Crate", {0, 0.5f, 6}, {0.5f, 0.5f, 0.5f});
  Frames(5);
  EXPECT_TRUE(zoneEntries.names.empty());
  crate.SetPosition({0, 0.5f, 3});  // carried in by game code
  Frames(1);
  EXPECT_EQ(zoneEntries.names, std::vector<std::string>{"Crate"});
  EXPECT_EQ(crate.GetComponent<Entries>(), nullptr);
}

TEST_F(TriggerTest, APickupSwitchingItsTriggerOffIsStillHeardByEveryone) {
  zoneEntries.react = [&](SceneObject&) { zone.GetComponent<BoxCollider>()->SetEnabled(false); };
  Entries& sound = zone.AddComponent<Entries>();
  Frames(120);
  EXPECT_EQ(zoneEntries.names.size(), 1u);
  EXPECT_EQ(sound.names, std::vector<std::string>{"Player"});
  EXPECT_EQ(playerEntries.names, std::vector<std::string>{"Zone"});
}

TEST_F(TriggerTest, ReactionsMayDestroyOrAddObjectsMidDelivery) {
  zoneEntries.react = [&](SceneObject& other) { world.DestroyImmediate(other); };
  walker.walk = {0, 0, 0};
  player.object().SetPosition({0, 0.92f, 3});
  Frames(1);
  EXPECT_EQ(world.Find("Player"), nullptr);

  // A newcomer walks in; the zone answers by dropping a second zone on it and destroying itself.
  CharacterController& second = Player({0, 0, 3});
  second.object().SetName("Second");
  zoneEntries.react = [&](SceneObject& other) {
    Box("Dropped", other.position(), {1, 1, 1}, 0, true).AddComponent<Entries>();
    world.DestroyImmediate(zone);
  };
  Frames(1);
  EXPECT_EQ(world.Find("Zone"), nullptr);
  Frames(1);
  const auto* dropped = world.Find("Dropped")->GetComponent<Entries>();
  EXPECT_EQ(dropped->names, std::vector<std::string>{"Second"});
}

}  // namespace
}  // namespace fl::test
