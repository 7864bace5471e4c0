// What escape closes, first match wins; with nothing open it toggles the pause.
#include <map>
#include <string>
#include <vector>

#include "kit/services/modal_screens.h"
#include "platform/core/reflection.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

// Stands in for a screen and remembers the messages it was sent.
class ScreenStandIn : public Component {
 public:
  // Kept in order of arrival and compared whole, so a message sent twice fails as surely as a
  // wrong one.
  std::vector<std::string> heard;
  void OnClose() { heard.emplace_back("OnClose"); }
  void Cancel() { heard.emplace_back("Cancel"); }
  void Disable() { heard.emplace_back("Disable"); }
};

}  // namespace
}  // namespace fl::test

using fl::test::ScreenStandIn;

FL_REGISTER(ScreenStandIn) {
  FL_OP(OnClose);
  FL_OP(Cancel);
  FL_OP(Disable);
}
FL_REGISTER_AT_START(ScreenStandIn);

namespace fl::test {
namespace {

struct Escape {
  const char* name;
  // The order inside this list has no effect, since all of them are up before the key is pressed.
  std::vector<std::string> open;  // InputManager fields whose screens are up
  const char* closes;             // the field whose screen hears the message
  const char* message;
  size_t alerts;
};

// A row with two open screens pins one step of the precedence: with SleepScreen and FridgeScreen
// both up, only SleepScreen may hear Cancel, and one alert is shown.
const Escape kEscapes[] = {
    {"PhoneBeforeSleep", {"_PhoneObject", "SleepScreen"}, "_PhoneObject", "OnClose", 0},
    {"SleepIsCancelled", {"SleepScreen", "FridgeScreen"}, "SleepScreen", "Cancel", 1},
    {"ToiletIsCancelled", {"ToiletScreen", "DesktopScreen"}, "ToiletScreen", "Cancel", 1},
    {"FridgeBeforeSelector", {"FridgeScreen", "UserSelector"}, "FridgeScreen", "OnClose", 0},
    {"ColourPickerBeforeDesktop", {"ColorSelector", "DesktopScreen"}, "ColorSelector", "Disable", 0},
    {"DesktopLast", {"DesktopScreen"}, "DesktopScreen", "Disable", 0},
};

class EscapeRouting : public GameTest, public ::testing::WithParamInterface<Escape> {};

TEST_P(EscapeRouting, ClosesTheFirstOpenScreen) {
  EnterGame();
  std::map<std::string, ScreenStandIn*> standIns;
  for (const ModalScreen& screen : ModalScreens()) {
    const std::string field(screen.name);
    SceneObject& o = world().CreateObject(std::string("StandIn") + field);
    standIns[field] = &o.AddComponent<ScreenStandIn>();
    o.SetActive(false);
    ASSERT_EQ(Do(std::string("set InputManager.") + field + " \"" + o.name() + "\""), "ok");
  }
  // The names in the table must match those from ModalScreens(): operator[] would add a null
  // pointer for an unknown one, and it is dereferenced here.
  for (const std::string& field : GetParam().open) standIns[field]->object().SetActive(true);
  Press("esc");
  for (const auto& [field, standIn] : standIns) {
    const bool closes = field == GetParam().closes;
    EXPECT_EQ(standIn->heard, closes ? std::vector<std::string>{GetParam().message} : std::vector<std::string>{})
        << field;
  }
  EXPECT_EQ(ShownAlerts().size(), GetParam().alerts);
  // The press is used up by the screen and must not reach the pause as well.
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
}

INSTANTIATE_TEST_SUITE_P(Escape, EscapeRouting, ::testing::ValuesIn(kEscapes),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fl::test
