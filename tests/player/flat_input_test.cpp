// The input router with the player in the flat: what it hands the controller every frame, the
// phone's toggle rules, the scroll sign, the input modes it reads from the screens that are up,
// and the game controller's buttons.
#include <string>

#include "content/alert_strings.h"
#include "platform/core/reflection.h"
#include "player/input/desktop_controls.h"
#include "player/input/input_manager.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

// Stands in for the phone: it closes itself when told to, as the phone's animation would.
class PhoneStandIn : public Component {
 public:
  int closes = 0;
  void OnClose() {
    ++closes;
    object().SetActive(false);
  }
};

}  // namespace
}  // namespace fl::test

using fl::test::PhoneStandIn;

FL_REGISTER(PhoneStandIn) { FL_OP(OnClose); }
FL_REGISTER_AT_START(PhoneStandIn);

namespace fl::test {
namespace {

class FlatInputTest : public FlatTest {
 protected:
  InputManager& input() { return *InputManager::Instance(); }

  // A screen object that is closed, set on the router's field.
  SceneObject& Screen(const std::string& field) {
    SceneObject& o = world().CreateObject("StandIn" + field);
    o.SetActive(false);
    EXPECT_EQ(Do("set InputManager." + field + " \"" + o.name() + "\""), "ok");
    return o;
  }

  PhoneStandIn& Phone() {
    SceneObject& phone = Screen("_PhoneObject");
    return phone.AddComponent<PhoneStandIn>();
  }
};

TEST_F(FlatInputTest, MoveAndTenTimesTheLookAreHandedToTheControllerEachFrame) {
  Do("press Move 1 0");
  Do("press Look 3 4");
  Do("frames 1");
  const float dt = 1.0f / 60;
  EXPECT_NEAR(player().move.x, dt, 1e-6f);
  EXPECT_NEAR(player().move.y, 0, 1e-6f);
  EXPECT_NEAR(player().look.x, 30 * dt, 1e-5f);
  EXPECT_NEAR(player().look.y, 40 * dt, 1e-5f);
  Screen("UserSelector").SetActive(true);
  Do("frames 1");
  EXPECT_TRUE(JsonNear(Do("get Controller.look"), "[0, 0]")) << "no looking while the tool wheel is up";
  Do("release Move");
  Do("release Look");
}

struct PhoneCase {
  float gap;  // game seconds between two requests
  int acted;  // how many of the two opened or closed the phone
};

TEST_F(FlatInputTest, ThePhoneTogglesAtMostOncePerOneAndAHalfGameSeconds) {
  PhoneStandIn& phone = Phone();
  for (const PhoneCase c : {PhoneCase{1.0f, 1}, PhoneCase{1.6f, 2}}) {
    SCOPED_TRACE(c.gap);
    Do("step 2");
    phone.object().SetActive(false);
    phone.closes = 0;
    ASSERT_EQ(Do("call InputManager.Phone"), "ok");
    const bool opened = phone.object().activeSelf();
    Do("step " + std::to_string(c.gap));
    ASSERT_EQ(Do("call InputManager.Phone"), "ok");
    EXPECT_TRUE(opened);
    EXPECT_EQ((opened ? 1 : 0) + phone.closes, c.acted);
  }
}

TEST_F(FlatInputTest, ATaskScreenRefusesThePhoneButTheDesktopDoesNot) {
  PhoneStandIn& phone = Phone();
  SceneObject& fridge = Screen("FridgeScreen");
  SceneObject& desktop = Screen("DesktopScreen");
  Do("step 2");
  fridge.SetActive(true);
  const size_t alerts = ShownAlerts().size();
  ASSERT_EQ(Do("call InputManager.Phone"), "ok");
  EXPECT_FALSE(phone.object().activeSelf());
  ASSERT_EQ(ShownAlerts().size(), alerts + 1);
  EXPECT_EQ(ShownAlerts().back(), std::string(kAlertTexts[alert::kNotNow].en));
  fridge.SetActive(false);
  desktop.SetActive(true);
  ASSERT_EQ(Do("call InputManager.Phone"), "ok");
  EXPECT_TRUE(phone.object().activeSelf());
}

TEST_F(FlatInputTest, TheScrollKeepsOnlyTheSignOfTheWheel) {
  for (const auto& [wheel, sign] : {std::pair{"120", "1.0"}, std::pair{"-120", "-1.0"}, std::pair{"0", "0.0"}}) {
    SCOPED_TRACE(wheel);
    Do(std::string("press Scroll ") + wheel);
    Do("frames 1");
    EXPECT_TRUE(JsonNear(Do("get InputManager.scroll"), sign));
  }
}

struct ModeCase {
  const char* field;  // the screen that is up; "" for none
  InputMode mode;
};

TEST_F(FlatInputTest, TheModeIsReadFromTheScreensThatAreUpAndOnlyFreePlayHoldsTheMouse) {
  const ModeCase cases[] = {
      {"", InputMode::FreePlay},
      {"_PhoneObject", InputMode::Phone},
      {"SleepScreen", InputMode::TaskScreen},
      {"FridgeScreen", InputMode::TaskScreen},
      {"DesktopScreen", InputMode::TaskScreen},
      {"UserSelector", InputMode::Selector},
      {"ColorSelector", InputMode::Selector},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.field);
    SceneObject* screen = *c.field ? &Screen(c.field) : nullptr;
    if (screen) screen->SetActive(true);
    EXPECT_EQ(input().Mode(), c.mode);
    EXPECT_EQ(DesktopControls::FreePlay(), c.mode == InputMode::FreePlay);
    if (screen) screen->SetActive(false);
  }
  Press("esc");
  EXPECT_EQ(input().Mode(), InputMode::Paused);
  EXPECT_FALSE(DesktopControls::FreePlay());
}

TEST_F(FlatInputTest, TheGameControllersButtonsJumpUseAndPause) {
  StandAt(3, 3.5f, 0);
  Do("step 1");
  Press("PadJump");
  EXPECT_GT(player().nextJump, 0.0f);
  Do("step 1");
  ASSERT_EQ(Do("aim Guitar"), "ok");
  Press("PadUse");
  EXPECT_EQ(Do("get Guitar:AudioSource.isPlaying"), "true");
  Press("PadMenu");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
  Press("PadMenu");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
}

}  // namespace
}  // namespace fl::test
