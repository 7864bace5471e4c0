// The whole game with one kind of input alone: a controller, a touch screen, or a keyboard and
// mouse. Each starts a fresh game at the language choice, signs in to the streaming platform
// (typing on the on-screen keyboard where there are no keys at hand), streams once, buys food,
// eats it and sleeps.
#include <functional>
#include <string>

#include "desktop/events/desktop_events.h"
#include "desktop/shell/desktop_manager.h"
#include "kit/app_registration.h"
#include "kit/screen_keyboard.h"
#include "platform/app/driver_pad_pointer.h"
#include "platform/core/random.h"
#include "platform/input/device_event.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/virtual_pointer.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

enum class Device { Controller, Touch, KeyboardAndMouse };

const char* NameOf(Device d) {
  switch (d) {
    case Device::Controller: return "Controller";
    case Device::Touch: return "Touch";
    case Device::KeyboardAndMouse: return "KeyboardAndMouse";
  }
  return "";
}

constexpr char kStream[] = "DarEzidoWindow/Content/";

// The name with its first letter capital, as a player might type it: the sign-in takes either.
std::string Capitalised(std::string_view name) {
  std::string out(name);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

class PlayWithOneDevice : public GameTest, public ::testing::WithParamInterface<Device> {
 protected:
  ~PlayWithOneDevice() override { ResetInput(); }

  Device device() const { return GetParam(); }

  Vec2 CentreOf(const std::string& target) {
    SceneObject* o = world().Find(target);
    EXPECT_NE(o, nullptr) << target;
    const UiNode* node = o ? CurrentUiFrame(world()).Find(o) : nullptr;
    EXPECT_NE(node, nullptr) << target << " is not on a canvas";
    return node ? node->CentreOnCanvas() : Vec2(0, 0);
  }

  // A finger on the screen at a point of the canvas, as the window reports it.
  void Finger(bool down, const Vec2& at) {
    const Vec2 canvas = CurrentUiFrame(world()).scale.size;
    const DeviceEvent e = DeviceEvent::Finger(77, down, at.x / canvas.x, 1 - at.y / canvas.y);
    HandleSdlEvent(world(), e);
    HandleInputEvent(e);
  }

  // A button of the interface, pressed with the device.
  void Press(const std::string& target) {
    ASSERT_TRUE(Shown(target)) << target;
    switch (device()) {
      case Device::Controller: {
        const Vec2 at = CentreOf(target);
        ASSERT_EQ(PadPressAt(driver(), at), "") << target;
        break;
      }
      case Device::Touch: {
        const Vec2 at = CentreOf(target);
        ASSERT_EQ(Do("tap " + std::to_string(at.x) + " " + std::to_string(at.y)), "ok") << target;
        break;
      }
      case Device::KeyboardAndMouse: ASSERT_EQ(Do("click " + target), "ok") << target; break;
    }
  }

  // A press held for a while (the phone's lock screen).
  void Hold(const std::string& target, double seconds) {
    const std::string wait = "step " + std::to_string(seconds);
    switch (device()) {
      case Device::Controller:
        ASSERT_EQ(SteerPadPointer(driver(), CentreOf(target)), "");
        Do("pad buttonSouth 1");
        Do(wait);
        Do("pad buttonSouth 0");
        break;
      case Device::Touch: {
        const Vec2 at = CentreOf(target);
        Finger(true, at);
        Do(wait);
        Finger(false, at);
        break;
      }
      case Device::KeyboardAndMouse:
        ASSERT_EQ(Do("down " + target), "ok");
        Do(wait);
        ASSERT_EQ(Do("up " + target), "ok");
        break;
    }
    Do("frames 1");
  }

  // Types into a field and presses enter: on the keys of the on-screen keyboard for a controller
  // or a finger, on the keyboard itself for a keyboard player.
  void TypeInto(const std::string& field, const std::string& text) {
    ASSERT_NO_FATAL_FAILURE(Press(field));
    const ScreenKeyboard* keys = ScreenKeyboard::Instance();
    ASSERT_NE(keys, nullptr);
    if (device() == Device::KeyboardAndMouse) {
      EXPECT_FALSE(keys->Typing()) << "a keyboard player types on the keyboard";
      HandleSdlEvent(world(), DeviceEvent::Text(text));
      Do("frames 1");
      HandleSdlEvent(world(), DeviceEvent::Key("enter", true));
      HandleSdlEvent(world(), DeviceEvent::Key("enter", false));
      Do("frames 1");
      return;
    }
    ASSERT_TRUE(keys->Typing()) << "the keyboard comes up for " << field;
    if (keys->Layout == static_cast<int>(KeyboardLayout::Cyrillic)) {
      ASSERT_EQ(Do("key layout"), "ok");
    }
    for (const char c : text) {
      std::string key(1, c);
      if (c == ' ') key = "space";
      if (c >= 'A' && c <= 'Z') {
        ASSERT_EQ(Do("key shift"), "ok");
        key[0] = static_cast<char>(c - 'A' + 'a');
      }
      ASSERT_EQ(Do("key " + key), "ok") << key << " of " << text;
    }
    EXPECT_EQ(Value::parse(Do("get " + field + ":InputField.text")).get<std::string>(), text);
    ASSERT_EQ(Do("key enter"), "ok");
    EXPECT_FALSE(keys->Typing()) << "enter ends the typing";
  }

  // Walks up to a thing of the flat and uses it: the action key, the use button or the pad's X.
  void Use(const std::string& thing) {
    ASSERT_EQ(Do("aim " + thing), "ok");
    switch (device()) {
      case Device::Controller:
        Do("pad buttonWest 1");
        Do("frames 1");
        Do("pad buttonWest 0");
        break;
      case Device::Touch:
        ASSERT_TRUE(Shown("UseButton")) << "the use button is up for " << thing;
        ASSERT_NO_FATAL_FAILURE(Press("UseButton"));
        break;
      case Device::KeyboardAndMouse: GameTest::Press("Action"); break;
    }
    Do("frames 1");
  }

  // The phone: its button on the display, or for a controller through the tool wheel (Y) and put
  // away with Start.
  void TogglePhone() {
    if (device() != Device::Controller) {
      ASSERT_NO_FATAL_FAILURE(Press("PhoneButton"));
      return;
    }
    if (Shown("Phone")) {
      Do("pad start 1");
      Do("frames 1");
      Do("pad start 0");
      return;
    }
    Do("pad buttonNorth 1");
    Do("frames 1");
    Do("pad buttonNorth 0");
    Do("step 0.3");
    ASSERT_NO_FATAL_FAILURE(Press("ToolPhone"));
  }

  // A few steps into the room with the device's walking control.
  void Walk() {
    const float before = Value::parse(Do("get Player:Transform.position"))[2].get<float>();
    switch (device()) {
      case Device::Controller: Do("pad leftStick 0 1"); break;
      case Device::Touch: Do("stick 0 1"); break;
      case Device::KeyboardAndMouse: Do("press Move 0 1"); break;
    }
    Do("step 0.4");
    Do("pad leftStick 0 0");
    Do("stick 0 0");
    Do("release Move");
    Do("step 0.2");
    const Value after = Value::parse(Do("get Player:Transform.position"));
    EXPECT_NE(after[2].get<float>(), before) << "the player walked";
  }

  // The desktop's next roll brings no event, so a launcher opens its window.
  void NoDesktopEvent() {
    const int level = DesktopManager::Instance()->DesktopLevel;
    for (uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      if (RollDesktopEvent(probe, level) == DesktopEvent::kNone) {
        world().random().Seed(seed);
        return;
      }
    }
  }

  void Launch(const std::string& icon) {
    NoDesktopEvent();
    ASSERT_NO_FATAL_FAILURE(Press(icon));
    Do("step 2");
  }

  std::string In(const std::string& part) { return kStream + part; }
  float Get(const std::string& target) { return Value::parse(Do("get " + target)).get<float>(); }
};

TEST_P(PlayWithOneDevice, FromTheLanguageChoiceToAStreamAMealAndANightsSleep) {
  // The title: the language, then continue. A controller's Start opens nothing there.
  Do("step 0.5");
  if (device() == Device::Controller) {
    Do("pad start 1");
    Do("frames 1");
    Do("pad start 0");
    Do("frames 1");
    EXPECT_FALSE(Shown("SettingsScreen"));
    EXPECT_EQ(Do("scene"), "\"Launch\"");
  }
  ASSERT_NO_FATAL_FAILURE(Press("EnglishButton"));
  EXPECT_EQ(Do("pref Lang"), "0");
  if (device() == Device::Controller) {
    // The title's settings open and close under the pointer too; the left stick steers it there.
    const float x = VirtualPointerPosition(world()).x;
    Do("pad leftStick 0.8 0");
    Do("frames 3");
    Do("pad leftStick 0 0");
    EXPECT_GT(VirtualPointerPosition(world()).x, x) << "the left stick moved the pointer";
    ASSERT_NO_FATAL_FAILURE(Press("SettingsButton"));
    EXPECT_TRUE(Shown("SettingsScreen"));
    ASSERT_NO_FATAL_FAILURE(Press("SettingsScreen/SettingsPanel/BackButton"));
    EXPECT_FALSE(Shown("SettingsScreen"));
  }
  Do("step 3.2");
  ASSERT_NO_FATAL_FAILURE(Press("ContinueButton"));
  RunUntilScene("Game");
  Do("step 3");
  ASSERT_NO_FATAL_FAILURE(Walk());

  // At the computer: the browser finds the streaming site and downloads its app.
  ASSERT_NO_FATAL_FAILURE(Use("Computer"));
  Do("step 0.5");
  ASSERT_TRUE(Shown("DesktopScreen"));
  ASSERT_NO_FATAL_FAILURE(Launch("BrowserIcon"));
  ASSERT_NO_FATAL_FAILURE(TypeInto("HomeField", "darezido.com"));
  EXPECT_EQ(Do("get HomeField:InputField.text"), "\"darezido.com\"");
  ASSERT_NO_FATAL_FAILURE(Press("SearchButton"));
  Do("step 1.5");
  ASSERT_NO_FATAL_FAILURE(Press("Site_darezido.com/Download/DownloadButton"));
  Do("step 4.5");
  ASSERT_EQ(Do("pref 2Watch_Downloaded"), "\"true\"");
  ASSERT_NO_FATAL_FAILURE(Press("BrowserWindow/TitleBar/WindowClose"));
  Do("step 0.4");

  // Signed in under a name typed in.
  ASSERT_NO_FATAL_FAILURE(Launch("DarEzidoLauncherIcon"));
  ASSERT_NO_FATAL_FAILURE(TypeInto(In("RegisterScreen/LoginField"), Capitalised(kLoginName)));
  ASSERT_NO_FATAL_FAILURE(Press(In("RegisterScreen/RegisterButton")));
  Do("step 2.5");
  EXPECT_FALSE(Shown("DarEzidoWindow/Loader"));
  EXPECT_EQ(Do("pref 2WatchRegister"), "\"Login\"");

  // One stream: the rules, live, every card answered, the totals applied.
  const std::string screen = In("StreamingScreen/");
  ASSERT_NO_FATAL_FAILURE(Press(In("ChannelBody/ChannelPages/CategoriesPage/CategoryTiles/JustChatting")));
  Do("step 0.5");
  ASSERT_NO_FATAL_FAILURE(Press(screen + "HowToPlayPanel/HowToPlayClose"));
  Do("step 0.3");
  ASSERT_NO_FATAL_FAILURE(Press(screen + "STARTSCREEN/GoLive"));
  Do("step 0.5");
  ASSERT_NO_FATAL_FAILURE(Press(screen + "CardGameScreen/Card"));
  Do("step 0.5");
  for (int card = 0; card < 5 && !Shown(screen + "FinishScreen/TotalScreen"); ++card) {
    ASSERT_NO_FATAL_FAILURE(Press(screen + "CardGameScreen/GreenSide"));
    Do("step 1.05");
  }
  Do("step 6");
  ASSERT_TRUE(Shown(screen + "FinishScreen/TotalScreen"));
  ASSERT_NO_FATAL_FAILURE(Press(screen + "FinishScreen/TotalScreen/ApplyTotal"));
  Do("step 0.5");
  EXPECT_EQ(Do("pref StreamCount"), "1");

  // Hunger shows on the task bar, then the player leaves the desk.
  EXPECT_TRUE(Shown("TaskbarNeeds"));
  ASSERT_NO_FATAL_FAILURE(Press("LeaveComputer"));
  Do("step 0.6");
  ASSERT_FALSE(Shown("DesktopScreen"));

  // Food from the market on the phone.
  ASSERT_NO_FATAL_FAILURE(TogglePhone());
  Do("step 0.6");
  ASSERT_NO_FATAL_FAILURE(Hold("LockScreen", 0.6));
  Do("step 0.3");
  ASSERT_NO_FATAL_FAILURE(Press("MarketIcon"));
  Do("step 0.3");
  const float balance = Get("BankPhone.Balance");
  ASSERT_NO_FATAL_FAILURE(Press("MarketItems/Burger/Buy"));
  Do("step 0.3");
  EXPECT_LT(Get("BankPhone.Balance"), balance);
  ASSERT_NO_FATAL_FAILURE(TogglePhone());
  Do("step 1.6");
  ASSERT_FALSE(Shown("Phone"));

  // Eaten from the fridge.
  Do("set Needs.hunger 40");
  ASSERT_NO_FATAL_FAILURE(Use("Fridge"));
  Do("step 0.4");
  ASSERT_TRUE(Shown("FridgeScreen"));
  ASSERT_NO_FATAL_FAILURE(Press("FoodCell0"));
  Do("step 0.3");
  EXPECT_GT(Get("Needs.hunger"), 40);
  ASSERT_NO_FATAL_FAILURE(Press("FridgeCloseButton"));
  Do("step 0.4");

  // A night's sleep.
  Do("set Needs.sleep 30");
  ASSERT_NO_FATAL_FAILURE(Use("Bed"));
  Do("step 0.4");
  ASSERT_TRUE(Shown("SleepScreen"));
  ASSERT_NO_FATAL_FAILURE(Press("StartButton"));
  Do("step 10");
  EXPECT_FALSE(Shown("SleepScreen"));
  EXPECT_GT(Get("Needs.sleep"), 30);
}

TEST_F(GameTest, TheDriverListsItsTapAndItsKey) {
  const Value help = Value::parse(Do("help"));
  EXPECT_TRUE(help.contains("tap"));
  EXPECT_TRUE(help.contains("key"));
  EXPECT_EQ(Do("tap 2000 10"), "error: tap needs a point on the canvas, 0 to 1920 by 0 to 1080");
  EXPECT_EQ(Do("tap 10"), "error: tap needs X Y on the 1920 x 1080 canvas");
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayWithOneDevice,
                         ::testing::Values(Device::Controller, Device::Touch, Device::KeyboardAndMouse),
                         [](const auto& c) { return std::string(NameOf(c.param)); });

}  // namespace
}  // namespace fl::test
