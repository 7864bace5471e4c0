// The first-person controller in the flat: pace and field of view, jumps, reach by pitch, the
// crosshair with each tool, its pulse, footsteps, and settings that are out of range.
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "platform/input/input_driver.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

class FlatControllerTest : public FlatTest {
 protected:
  // Some tests end with the stick pushed or Run still held; resetting here keeps that from
  // outliving the test.
  void TearDown() override { ResetDriverControls(); }

  float Fov() { return player()._camera->fieldOfView; }
  bool CrosshairShown() { return Do("active Crosshair") == "true"; }
  // The footsteps started while walking for that long.
  size_t FootstepsOver(float seconds) {
    // A sound stays listed for as long as it plays, so the same footstep turns up in many frames.
    // Collecting ids counts it once, and looking after every single frame keeps short ones from
    // slipping by.
    std::set<uint64_t> heard;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Do("frames 1");
      for (const auto& shot : player().footstepSource->oneShots()) heard.insert(shot.id);
    }
    return heard.size();
  }
};

TEST_F(FlatControllerTest, AnySmallDeflectionWalksAtFullSpeedThatWay) {
  StandAt(3, 3.5f, 0);
  Do("stick 0.1 0");
  Do("step 0.5");
  const Vec3 v = player().moveVelocity;
  // The vertical part is left out so that falling or ground contact can't add to the pace. With
  // the whole length and x both equal to walkSpeed, nothing is left for z.
  EXPECT_NEAR(glm::length(Vec3(v.x, 0, v.z)), player().walkSpeed, 1e-3f);
  EXPECT_NEAR(v.x, player().walkSpeed, 1e-3f) << "facing north, the stick's right is east";
  EXPECT_GT(Position().x, 3.5f);
}

TEST_F(FlatControllerTest, RunningNeedsTheStickForwardsAndWidensTheView) {
  StandAt(3, 2.0f, 0);
  Do("press Run");
  Do("stick 0 -1");
  Do("step 0.6");
  EXPECT_FLOAT_EQ(player().moveSpeed, player().walkSpeed) << "backwards is never a run";
  EXPECT_NEAR(Fov(), 75, 0.01f);
  // Back to the same spot, so the run forwards has the same room and starting point as the walk
  // backwards.
  StandAt(3, 2.0f, 0);
  Do("stick 0 1");
  Do("step 0.6");
  EXPECT_FLOAT_EQ(player().moveSpeed, player().runSpeed);
  EXPECT_NEAR(Fov(), 80, 0.05f);
  // The stick is still forwards here: letting go of Run alone must end the run within one frame.
  Do("release Run");
  Do("frames 1");
  EXPECT_FALSE(player().isRun);
  EXPECT_FLOAT_EQ(player().moveSpeed, player().walkSpeed);
}

struct JumpCase {
  float gap;  // seconds between the two requests
  int jumps;
};

TEST_F(FlatControllerTest, AJumpWaitsSixTenthsOfASecondForTheNext) {
  for (const JumpCase c : {JumpCase{0.5f, 1}, JumpCase{0.7f, 2}}) {
    SCOPED_TRACE(c.gap);
    StandAt(3, 3.5f, 0);
    Do("step 1");
    int jumps = 0;
    // Read again for each case, because nextJump keeps the value that the previous case left.
    float lastNext = player().nextJump;
    const auto request = [&] {
      Press("Jump");
      // A jump is recognised by nextJump moving, not by height, so a refused request counts as
      // nothing.
      if (player().nextJump != lastNext) ++jumps;
      lastNext = player().nextJump;
    };
    request();
    // The press takes a frame of its own, so the wait is one frame short of the gap: 0.5 s becomes
    // about 0.483 s.
    Do("step " + std::to_string(c.gap - 1.0f / 60));
    request();
    Do("step 1");
    // Catches a refused request that was stored and carried out later. With a gap of 0.5 s the
    // count must still be 1 after this further second.
    if (player().nextJump != lastNext) ++jumps;
    EXPECT_EQ(jumps, c.jumps);
    EXPECT_TRUE(player().controller->isGrounded());
  }
}

struct ReachCase {
  float pitch;  // positive looks down
  float reach;
};

TEST_F(FlatControllerTest, LookingSteeplyDownOrUpAtAllReachesFurther) {
  // The pairs close in on the switch: 39.5 degrees down still reaches 2 and 45 reaches 2.5, while
  // 5 degrees up is already enough for the longer reach.
  for (const ReachCase c : {ReachCase{0, 2}, ReachCase{30, 2}, ReachCase{39.5f, 2}, ReachCase{45, 2.5f},
                            ReachCase{-5, 2.5f}, ReachCase{-60, 2.5f}}) {
    SCOPED_TRACE(c.pitch);
    StandAt(3, 3.5f, 0, c.pitch);
    EXPECT_FLOAT_EQ(player().RaycastLenght, c.reach);
  }
}

struct ToolCase {
  const char* tool;    // "Broom", "Roller" or "" for the bare hand
  const char* target;  // looked at
  bool shown;
};

TEST_F(FlatControllerTest, TheCrosshairLightsForWhatTheHandOrToolWorksOn) {
  // Until the tools come, anything that is up stands in for the one in hand.
  SceneObject& tool = world().CreateObject("ToolInHand");
  // Each target is tried with the hand or tool that suits it and with others that don't: the
  // guitar lights for the bare hand, the dirt for the broom and the wall for the roller.
  const ToolCase cases[] = {
      {"", "Guitar", true},        {"", "WallMainNorth", false},        {"", "DirtSpotLiving", false},
      {"Broom", "Guitar", false},  {"Broom", "DirtSpotLiving", true},   {"Roller", "WallMainNorth", true},
      {"Roller", "Guitar", false}, {"Roller", "DirtSpotLiving", false},
  };
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " at " + c.target);
    // Both fields are written in every round, so the tool of the previous case is never still in
    // hand.
    player().Broom = std::string(c.tool) == "Broom" ? &tool : nullptr;
    player().Roller = std::string(c.tool) == "Roller" ? &tool : nullptr;
    ASSERT_EQ(Do(std::string("aim ") + c.target), "ok");
    EXPECT_EQ(CrosshairShown(), c.shown);
  }
}

TEST_F(FlatControllerTest, WithTheBroomTheActionLeavesUsableThingsAlone) {
  SceneObject& broom = world().CreateObject("BroomInHand");
  player().Broom = &broom;
  // The driver's "ok" doesn't mean that the thing reacted; only the audio source tells that.
  ASSERT_EQ(Do("use Guitar"), "ok");
  EXPECT_EQ(Do("get Guitar:AudioSource.isPlaying"), "false");
  player().Broom = nullptr;
  // The same use with the broom gone does play, which shows that the silence before came from the
  // broom and not from a missed aim.
  ASSERT_EQ(Do("use Guitar"), "ok");
  EXPECT_EQ(Do("get Guitar:AudioSource.isPlaying"), "true");
}

TEST_F(FlatControllerTest, TheCrosshairPulsesFrom48To32AndJumpsBack) {
  const auto size = [&] { return Object("Crosshair").rect()->sizeDelta.x; };
  Do("step 0.1");
  const float start = size();
  // At 100 frames a second a 0.3 s pulse is 30 frames, so the 90 frames below hold three whole
  // pulses wherever in a pulse the count begins.
  Do("fps 100");
  float smallest = 100, largest = 0, previous = start;
  int jumpsBack = 0;
  for (int i = 0; i < 90; ++i) {
    Do("frames 1");
    smallest = std::min(smallest, size());
    largest = std::max(largest, size());
    // The jump back from 32 to 48 is 16 units, so half of that tells it apart from small changes
    // between frames.
    if (size() > previous + 8) ++jumpsBack;
    previous = size();
  }
  EXPECT_NEAR(smallest, 32, 1.0f);
  EXPECT_NEAR(largest, 48, 1.0f);
  EXPECT_EQ(jumpsBack, 3) << "0.9 s of a 0.3 s pulse";
}

TEST_F(FlatControllerTest, WalkingAlongAWorldAxisPlaysNoFootsteps) {
  StandAt(3, 2.0f, 0);
  Do("stick 0 1");
  EXPECT_EQ(FootstepsOver(1.5f), 0u);
  Do("stick 0 0");
  // At 30 degrees the walk has both an x and a z part, unlike the walk along z before it.
  StandAt(2.2f, 2.0f, 30);
  Do("stick 0 1");
  EXPECT_GE(FootstepsOver(1.5f), 2u) << "a step every 0.55 s";
  // The pitch may stray 0.1 either way from stepPitch; the extra 1e-4 only absorbs float rounding.
  EXPECT_GE(player().footstepSource->pitch(), player().stepPitch - 0.1f - 1e-4f);
  EXPECT_LE(player().footstepSource->pitch(), player().stepPitch + 0.1f + 1e-4f);
}

TEST_F(FlatControllerTest, ADisabledControllerStandsStillAndIgnoresTheAction) {
  Do("stick 0 1");
  Do("press Run");
  Do("step 0.5");
  // The view must have widened first, or finding 75 after the switch-off would prove nothing.
  ASSERT_GT(Fov(), 75.5f);
  player().SetEnabled(false);
  EXPECT_FLOAT_EQ(Fov(), 75) << "at once";
  EXPECT_TRUE(JsonNear(Do("get Controller:Animator.parameters"), R"({"Move":0})"));
  const Vec3 before = Position();
  Do("step 0.5");
  // Compared exactly, with the stick and Run still held: not even a small drift is allowed.
  EXPECT_EQ(Position(), before);
  // Called directly, so the controller itself has to refuse, once before aiming and once with the
  // guitar in front of it.
  player().Action();
  ASSERT_EQ(Do("aim Guitar"), "ok");
  player().Action();
  EXPECT_EQ(Do("get Guitar:AudioSource.isPlaying"), "false");
}

TEST_F(FlatControllerTest, KeyboardAndMouseWalkAndTurnTheDesktopPlayer) {
  StandAt(3, 2.0f, 0);
  Do("press Move 0 1");
  Do("step 0.5");
  Do("release Move");
  EXPECT_GT(Position().z, 2.8f);
  const float yaw = player().object().eulerAngles().y;
  Do("press Turn 50 0");
  Do("frames 1");
  // 50 counts × 0.08 × 2 give 8 degrees.
  EXPECT_NEAR(player().object().eulerAngles().y - yaw, 50 * 0.08f * 2, 0.01f);
  Do("press Turn 0 -50");
  Do("frames 1");
  // The sign turns over: -50 on the mouse gives +8 here, since a positive _looker looks down.
  EXPECT_NEAR(player()._looker, 50 * 0.08f * 2, 0.01f) << "the mouse pulled back looks down";
}

TEST_F(FlatControllerTest, SettingsOutOfRangeNeverSpinOrFlipTheView) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  StandAt(3, 3.5f, 0);
  struct Case {
    float sensitivity, limits, drag;
  };
  // One bad value at a time: a huge, a negative and a NaN sensitivity, then a limit of 500 and a
  // NaN limit under a long drag.
  for (const Case c :
       {Case{1e9f, 80, 1}, Case{-5, 80, 30}, Case{kNaN, 80, 1}, Case{2, 500, -300}, Case{2, kNaN, 300}}) {
    SCOPED_TRACE(c.sensitivity);
    player().MSensitivity = c.sensitivity;
    player().TouchSensitivity = c.sensitivity;
    player().UpDownCameraLimits = c.limits;
    const float yaw = player().object().eulerAngles().y;
    Do("drag " + std::to_string(c.drag) + " " + std::to_string(c.drag));
    Do("frames 1");
    // The remainder gives the shortest turn, so going from 359 to 1 degree counts as 2 and not
    // 358.
    const float turned = std::fabs(std::remainder(player().object().eulerAngles().y - yaw, 360.0f));
    // At most 10 degrees for each unit of drag: a drag of 1 at sensitivity 1e9 may turn 10
    // degrees. A NaN yaw fails too, as every comparison with NaN is false.
    EXPECT_LE(turned, 10 * std::fabs(c.drag) + 1e-3f);
    EXPECT_LE(std::fabs(player()._looker), 89.0f);
    EXPECT_GT(player().mainCam->Up().y, 0.0f) << "the view never turns upside down";
    if (c.sensitivity < 0) {
      EXPECT_FLOAT_EQ(turned, 0);
    }
  }
  for (const float fov : {1000.0f, -40.0f, kNaN}) {
    // Written straight to the camera, so the controller has to bring it back into 30 to 120 within
    // a single frame, NaN included.
    player()._camera->fieldOfView = fov;
    Do("frames 1");
    EXPECT_GE(Fov(), 30.0f);
    EXPECT_LE(Fov(), 120.0f);
  }
}

}  // namespace
}  // namespace fl::test
