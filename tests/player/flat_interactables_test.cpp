// The things of the flat that the action input uses: doors, light switches, the guitar, the tap,
// the task objects; the driver's aim and use on every one of them; and the two small helpers
// that answer "Disable" and tint a placeable thing.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "player/things/disable_by_message.h"
#include "player/things/doors.h"
#include "player/things/placement_object.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

class FlatThingsTest : public FlatTest {
 protected:
  float DoorYaw(const char* door) { return Object(door).eulerAngles().y; }
  // The object must carry an AudioSource, as the pointer is dereferenced unchecked.
  AudioSource& SourceOf(const char* name) { return *Object(name).GetComponent<AudioSource>(); }
};

// Every object the action ray treats as usable, wherever it is in the flat.
std::vector<std::string> UsableThings(const World& world) {
  // Walks the tree with a stack of its own instead of recursion. The order of the names follows
  // from that stack and means nothing, so callers should compare them as a set.
  std::vector<std::string> names;
  const std::vector<SceneObject*> roots = world.Roots();
  std::vector<const SceneObject*> open(roots.begin(), roots.end());
  while (!open.empty()) {
    const SceneObject* o = open.back();
    open.pop_back();
    if (o->activeInHierarchy() && o->CompareTag("Action")) names.push_back(o->name());
    // Children are pushed even when their parent is switched off; activeInHierarchy() then drops
    // them in their own turn. The pointers are borrowed from the tree, which must not change
    // during the walk.
    for (const auto& child : o->children()) open.push_back(child.get());
  }
  return names;
}

TEST_F(FlatThingsTest, AimReachesEveryUsableThingAndLightsTheCrosshair) {
  const std::vector<std::string> things = UsableThings(world());
  const std::set<std::string> expected = {"Bed",       "FridgeSmall",     "Toilet",          "Shower",
                                          "Computer",  "Guitar",          "KitchenTap",      "DoorHall",
                                          "DoorBath",  "LightSwitchMain", "LightSwitchHall", "LightSwitchBathroom",
                                          "AlarmClock"};
  // Equality works both ways: a thing that loses its tag fails here, and so does a newly tagged
  // one until it is added to the list.
  EXPECT_EQ(std::set<std::string>(things.begin(), things.end()), expected);
  ASSERT_EQ(Do("call AlarmClock:ClockAlarm.PlayAlarm"), "ok");  // the alarm clock is usable only while it rings
  for (const std::string& thing : things) {
    SCOPED_TRACE(thing);
    // Every aim starts from the same place and heading, so no result depends on where the previous
    // thing left the player.
    StandAt(3, 3.5f, 200);
    ASSERT_EQ(Do("aim " + thing), "ok");
    EXPECT_EQ(Do("active Crosshair"), "true");
    RaycastHit hit;
    // Uses the controller's own ray, so the thing must be the first hit and not hidden behind
    // something else.
    ASSERT_TRUE(player().CastActionRay(hit));
    EXPECT_EQ(hit.object->name(), thing);
  }
}

TEST_F(FlatThingsTest, AimRefusesWhatTheRayCannotMeet) {
  for (const char* target : {"Rug", "DollarStack0", "NoSuchThing"}) {
    SCOPED_TRACE(target);
    const Vec3 before = Position();
    // rfind with position 0 can only match at the very start, so this asks whether the answer
    // begins with "error: ".
    EXPECT_EQ(Do(std::string("aim ") + target).rfind("error: ", 0), 0u);
    EXPECT_EQ(Position(), before) << "the player is left where it was";
  }
}

TEST_F(FlatThingsTest, ADoorTurnsAtItsSpeedAndIgnoresActionsWhileTurning) {
  // 90 degrees a second at 60 frames a second is 1.5 degrees a frame, the step that all the counts
  // below build on.
  ASSERT_EQ(Do("set DoorHall:Doors.speed 90"), "ok");
  const float closed = DoorYaw("DoorHall");
  // The remainder keeps the angle right across 360 degrees, and the absolute value makes the
  // direction of the swing irrelevant.
  const auto turned = [&] { return std::fabs(std::remainder(DoorYaw("DoorHall") - closed, 360.0f)); };
  ASSERT_EQ(Do("aim DoorHall"), "ok");
  // The first 1.5 degrees go at the press, then 1.5 more in each frame: 60 steps in one second.
  Press("Action");
  EXPECT_EQ(Do("get DoorHall:Doors.isOpened"), "true");
  EXPECT_EQ(Do("get DoorHall:Doors.avalible"), "false");
  Do("frames 28");
  // 1.5 at the press, 1.5 in the press's own frame and 28 × 1.5 = 42 add up to 45.
  EXPECT_NEAR(turned(), 45, 0.01f);
  Press("Action");
  EXPECT_EQ(Do("get DoorHall:Doors.isOpened"), "true") << "the second press is ignored";
  Do("frames 29");
  // The ignored press still lets one frame pass, so 1 + 29 frames add another 45 degrees.
  EXPECT_NEAR(turned(), 90, 0.01f) << "90 degrees in 1 s";
  EXPECT_EQ(Do("get DoorHall:Doors.avalible"), "false");
  // On to 175 degrees, back against the wall: 57 more steps.
  Do("frames 57");
  // 57 steps would be 85.5 degrees and end at 175.5, so the last one is cut short to stop exactly
  // at 175.
  EXPECT_NEAR(turned(), 175, 0.01f);
  EXPECT_EQ(Do("get DoorHall:Doors.avalible"), "false");
  // The door takes actions again one frame after it has reached its end, not in the same frame.
  Do("frames 1");
  EXPECT_EQ(Do("get DoorHall:Doors.avalible"), "true");
  ASSERT_EQ(Do("use DoorHall"), "ok");
  // The way back is 175 / 90, about 1.94 s, so 2.1 s leaves some frames to spare.
  Do("step 2.1");
  EXPECT_EQ(Do("get DoorHall:Doors.isOpened"), "false");
  EXPECT_NEAR(std::fabs(std::remainder(DoorYaw("DoorHall") - closed, 360.0f)), 0, 0.01f);
}

TEST_F(FlatThingsTest, AnOpenDoorLetsThePlayerThrough) {
  ASSERT_EQ(Do("use DoorHall"), "ok");
  // The door gets time to swing out of the way before the player starts walking at it.
  Do("step 1.5");
  StandAt(5.0f, 1.65f, 90);
  Do("stick 0 1");
  Do("step 1.5");
  Do("stick 0 0");
  EXPECT_GT(Position().x, 6.3f);
}

TEST_F(FlatThingsTest, ALightSwitchOffAtStartTurnsTheLightOnAtTheFirstPress) {
  // The two objects are opposites, and both are checked each time so that they can't end up shown
  // or hidden together.
  EXPECT_EQ(Do("active LightMainOn"), "false");
  EXPECT_EQ(Do("active LightMainOff"), "true");
  ASSERT_EQ(Do("use LightSwitchMain"), "ok");
  EXPECT_EQ(Do("get LightSwitchMain:LightSwitchers.active"), "true");
  EXPECT_EQ(Do("active LightMainOn"), "true");
  EXPECT_EQ(Do("active LightMainOff"), "false");
  ASSERT_EQ(Do("use LightSwitchMain"), "ok");
  EXPECT_EQ(Do("active LightMainOn"), "false");
  EXPECT_EQ(Do("active LightMainOff"), "true");
}

// A lamp is a light of its own room: switched on, it reaches the main room's floor and not the
// bathroom's, and it goes out with its switch.
TEST_F(FlatThingsTest, ALitLampLightsOnlyItsOwnRoom) {
  // Counts the lamps instead of answering yes or no, so a second lamp spilling into a room shows
  // up as 2.
  const auto reaching = [&](const Vec3& point) {
    int count = 0;
    for (const Light* lamp : Light::Lamps(world())) count += lamp->Reaches(point, 0.1f) ? 1 : 0;
    return count;
  };
  const Vec3 mainFloor{3, 0.1f, 3.5f}, bathFloor{7.4f, 0.1f, 5.4f};
  EXPECT_TRUE(Light::Lamps(world()).empty()) << "every lamp is off at the start";
  // The bathroom comes first, while the main room is still dark; with both lamps on, a leak from
  // here would be harder to tell apart.
  ASSERT_EQ(Do("use LightSwitchBathroom"), "ok");
  EXPECT_EQ(reaching(mainFloor), 0) << "the main room stays dark";
  EXPECT_EQ(reaching(bathFloor), 1);
  ASSERT_EQ(Do("use LightSwitchMain"), "ok");
  EXPECT_EQ(reaching(mainFloor), 1);
  EXPECT_EQ(reaching(bathFloor), 1) << "the main room's lamp stops at its walls";
  ASSERT_EQ(Do("use LightSwitchMain"), "ok");
  EXPECT_EQ(reaching(mainFloor), 0) << "off the moment the switch is flicked";
}

TEST_F(FlatThingsTest, TheGuitarPlaysItsTuneOnceAtATime) {
  AudioSource& guitar = SourceOf("Guitar");
  ASSERT_EQ(Do("use Guitar"), "ok");
  ASSERT_EQ(guitar.oneShots().size(), 1u);
  // The count alone would also be 1 if the tune had been stopped and started again; the id tells
  // the two apart.
  const uint64_t tune = guitar.oneShots().front().id;
  Do("step 0.5");
  ASSERT_EQ(Do("use Guitar"), "ok");
  ASSERT_EQ(guitar.oneShots().size(), 1u);
  EXPECT_EQ(guitar.oneShots().front().id, tune) << "not restarted, not stacked";
}

TEST_F(FlatThingsTest, TheTapsSoundOverlapsWhenUsedAgain) {
  ASSERT_EQ(Do("use KitchenTap"), "ok");
  // No time passes between the two uses apart from what they take themselves, so the first sound
  // is still playing when the second joins it.
  ASSERT_EQ(Do("use KitchenTap"), "ok");
  EXPECT_EQ(SourceOf("KitchenTap").oneShots().size(), 2u);
}

TEST_F(FlatThingsTest, UsingATaskObjectBringsUpItsScreen) {
  SceneObject& screen = world().CreateObject("SleepScreenStandIn");
  screen.SetActive(false);
  ASSERT_EQ(Do("set Bed:ActionProcess.ActivateObject \"SleepScreenStandIn\""), "ok");
  ASSERT_EQ(Do("use Bed"), "ok");
  EXPECT_TRUE(screen.activeSelf());
  ASSERT_EQ(Do("use Fridge"), "ok");
  EXPECT_EQ(Do("active FridgeScreen"), "true");
}

TEST(FlatHelpers, DisableByMessageSwitchesItsObjectOff) {
  World world;
  SceneObject& panel = world.CreateObject("Panel");
  panel.AddComponent<DisableByMessage>();
  world.Frame(1.0 / 60);
  // A true result says that the message found a component to answer it, which the state of the
  // panel alone would not show.
  EXPECT_TRUE(panel.SendMessage("Disable"));
  EXPECT_FALSE(panel.activeSelf());
}

TEST(FlatHelpers, APlaceableThingGlowsGreenOrRedOverItsOwnTextureAndLooksItselfAgain) {
  World world;
  SceneObject& chair = world.CreateObject("Chair");
  MeshRenderer& mesh = chair.AddComponent<MeshRenderer>();
  mesh.SetMesh(meshes::Box());
  MaterialPtr own = Material::Create("PlaceTestOwn", Color(0.5f, 0.4f, 0.3f, 1));
  own->mainTexture = Texture::Register("PlaceTestTexture", ImageData{1, 1, {200, 180, 160, 255}});
  // The mesh must wear its own material before the frame below, as that is the one the placement
  // is expected to remember.
  mesh.SetSharedMaterial(own);
  MaterialPtr edit = Material::Create("PlaceTestEdit");
  // The fields are filled in through the callback handed to AddComponent, not on the finished
  // component afterwards.
  PlacementObject& placement = chair.AddComponent<PlacementObject>([&](PlacementObject& p) {
    p.mesh = &mesh;
    p.editMaterial = edit;
  });
  world.Frame(1.0 / 60);
  EXPECT_EQ(placement.defaultMaterial, own);
  placement.SetGreenColor();
  EXPECT_EQ(mesh.sharedMaterial(), edit);
  // The edit material starts without this texture, so the match shows that it was taken over from
  // the thing's own material.
  EXPECT_EQ(edit->mainTexture, own->mainTexture);
  EXPECT_EQ(edit->GetColor("_EmissionColor"), Color(0, 1, 0, 1));
  // Goes from green to red without a reset between, while the mesh wears the edit material. The
  // remembered default must survive that, or the last check would find the edit material.
  placement.SetRedColor();
  EXPECT_EQ(edit->GetColor("_EmissionColor"), Color(1, 0, 0, 1));
  placement.SetDefaultColor();
  EXPECT_EQ(mesh.sharedMaterial(), own);
}

}  // namespace
}  // namespace fl::test
