// The on-screen joystick and drag field are drawn while touch is the input last used: they come
// with the first touch and go at the keyboard, the mouse or a controller. Whether they are wanted
// at all (the pause, the tool wheel, the phone hide them) stays with their active state.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/device_event.h"
#include "platform/input/input_system.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

struct Use {
  const char* name;
  std::function<void()> feed;  // the device events of one use
};

void Feed(const DeviceEvent& e) { HandleInputEvent(e); }

const Use kTouch{"touch", [] {
                   Feed(DeviceEvent::Finger(7, true, 0.2f, 0.8f));
                   Feed(DeviceEvent::Finger(7, false, 0.2f, 0.8f));
                 }};
const Use kKeyboard{"keyboard", [] {
                      Feed(DeviceEvent::Key("w", true));
                      Feed(DeviceEvent::Key("w", false));
                    }};
const Use kMouse{"mouse", [] { Feed(DeviceEvent::MouseMotion(400, 300, 6, 2)); }};
const Use kController{"controller", [] {
                        Feed(DeviceEvent::PadMotion(0, PadAxis::LeftX, 0.9f));
                        Feed(DeviceEvent::PadMotion(0, PadAxis::LeftX, 0));
                      }};

class TouchControls : public GameTest {
 protected:
  TouchControls() { EnterGame(); }
  ~TouchControls() override { ResetInput(); }
  bool Drawn() { return Do("get JoySticks:CanvasGroup.alpha") == "1.0"; }
  void Using(const Use& use) {
    use.feed();
    Do("frames 1");
  }
};

TEST_F(TouchControls, DrawnWhileTouchIsTheInputLastUsed) {
  EXPECT_EQ(Do("active JoySticks"), "true");
  EXPECT_FALSE(Drawn()) << "nobody has touched the screen";
  const std::vector<std::pair<Use, bool>> uses = {
      {kTouch, true}, {kTouch, true},       {kKeyboard, false}, {kTouch, true}, {kMouse, false},
      {kTouch, true}, {kController, false}, {kKeyboard, false}, {kTouch, true},
  };
  for (const auto& [use, drawn] : uses) {
    Using(use);
    EXPECT_EQ(Drawn(), drawn) << "after " << use.name;
    EXPECT_EQ(Do("active JoySticks"), "true") << "after " << use.name;
  }
}

// The pause still hides them, and resuming brings them back drawn for a touch player.
TEST_F(TouchControls, ThePauseStillDecidesWhetherTheyAreWanted) {
  Using(kTouch);
  ASSERT_EQ(Do("click PauseButton"), "ok");
  EXPECT_EQ(Do("active JoySticks"), "false");
  Do("step 0.2");
  ASSERT_EQ(Do("click ResumeButton"), "ok");
  EXPECT_EQ(Do("active JoySticks"), "true");
  EXPECT_TRUE(Drawn());
}

// The use button: up for a touch player with something in the crosshair, named for what it does
// in the language in effect, and a tap on it uses the thing as the action key does.
struct Verb {
  const char* thing;
  const char* english;
  const char* russian;
};

const Verb kVerbs[] = {
    {"Computer", "Sit", "Сесть"}, {"Fridge", "Open", "Открыть"},  {"Bed", "Sleep", "Спать"},
    {"Toilet", "Use", "Сходить"}, {"Shower", "Wash", "Помыться"}, {"Guitar", "Play", "Сыграть"},
};

class UseButtonNames : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  ~UseButtonNames() override { ResetInput(); }
};

TEST_P(UseButtonNames, WhatTheCrosshairShowsInTheLanguageInEffect) {
  const int language = GetParam();
  EnterGame(language);
  kTouch.feed();
  for (const Verb& v : kVerbs) {
    ASSERT_EQ(Do("aim " + std::string(v.thing)), "ok");
    Do("frames 1");
    ASSERT_TRUE(Shown("UseButton")) << v.thing;
    EXPECT_EQ(Value::parse(Do("text UseButton")), language == 0 ? v.english : v.russian) << v.thing;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, UseButtonNames, ::testing::Values(0, 1),
                         [](const auto& c) { return c.param == 0 ? std::string("English") : std::string("Russian"); });

TEST_F(TouchControls, TheUseButtonComesForTouchAndUsesWhatTheCrosshairShows) {
  ASSERT_EQ(Do("aim Bed"), "ok");
  Do("frames 1");
  EXPECT_FALSE(Shown("UseButton")) << "a keyboard player has the action key";
  Using(kTouch);
  ASSERT_TRUE(Shown("UseButton"));
  ASSERT_EQ(Do("click UseButton"), "ok");
  Do("step 0.4");
  EXPECT_TRUE(Shown("SleepScreen"));
  EXPECT_FALSE(Shown("UseButton")) << "the task screen takes the on-screen controls away";
  Do("set Player:Transform.position [3, 1, 3]");
  Do("set Player:Controller._looker -80");
  Press("esc");
  Do("step 0.5");
  EXPECT_FALSE(Shown("UseButton")) << "nothing to use in the crosshair";
}

// A tap on the thing itself uses it; a tap beside it, or a drag across it, does not.
TEST_F(TouchControls, ATapOnTheThingUsesItAndATapBesideItDoesNot) {
  Using(kTouch);
  ASSERT_EQ(Do("aim Fridge"), "ok");
  ASSERT_EQ(Do("tap 1700 1000"), "ok");
  Do("step 0.4");
  EXPECT_FALSE(Shown("FridgeScreen")) << "the tap was on the wall beside it";
  Do("drag 0 0");
  Feed(DeviceEvent::Finger(5, true, 0.5f, 0.5f));
  Do("frames 1");
  Feed(DeviceEvent::Finger(5, false, 0.62f, 0.5f));
  Do("step 0.4");
  EXPECT_FALSE(Shown("FridgeScreen")) << "a drag looks, it does not use";
  ASSERT_EQ(Do("aim Fridge"), "ok");
  ASSERT_EQ(Do("tap 960 540"), "ok");
  Do("step 0.4");
  EXPECT_TRUE(Shown("FridgeScreen"));
}

// A finger's drag turns the view by the touch look, not by the mouse's sensitivity.
TEST_F(TouchControls, AFingersDragTurnsAtTheTouchLook) {
  const auto yaw = [this] { return Value::parse(Do("get Player:Transform.eulerAngles"))[1].get<float>(); };
  for (const float sensitivity : {0.25f, 0.6f}) {
    Do("set Controller.TouchSensitivity " + std::to_string(sensitivity));
    const float before = yaw();
    Do("drag 100 0");
    Do("frames 1");
    EXPECT_NEAR(std::remainder(yaw() - before, 360.0f), 100 * sensitivity, 0.01f) << sensitivity;
  }
}

}  // namespace
}  // namespace fl::test
