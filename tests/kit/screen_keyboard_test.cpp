// The on-screen keyboard: it comes up for a finger or a controller and not for a keyboard player,
// stays away where the platform has a keyboard of its own, types in either layout and with shift,
// keeps the field its focus while its keys are pressed, gives amounts a keypad with the decimal key
// of the language, and goes with enter or a press elsewhere.
#include <string>

#include "kit/screen_keyboard.h"
#include "platform/input/input_system.h"
#include "platform/ui/screen_keyboard.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

class KeyboardTest : public DesktopTest {
 protected:
  ~KeyboardTest() override {
    ResetInput();
    SetPlatformKeyboard({});
  }
  void AtTheBrowser() {
    Sit();
    OpenWindow("BrowserIcon");
  }
  std::string Tap(const std::string& target) {
    const UiNode* node = CurrentUiFrame(world()).Find(world().Find(target));
    if (!node) return target + " is not on a canvas";
    const Vec2 at = node->CentreOnCanvas();
    return Do("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
  }
  bool Typing() { return ScreenKeyboard::Instance()->Typing(); }
  std::string FieldText(const std::string& field) { return Text(field + "/Text"); }
  void Keys(std::initializer_list<const char*> names) {
    for (const char* name : names) ASSERT_EQ(Do(std::string("key ") + name), "ok") << name;
  }
};

TEST_F(KeyboardTest, AFingerTypesInEitherLayoutWithShiftForOneCapital) {
  AtTheBrowser();
  EXPECT_EQ(Do("key a"), "error: the on-screen keyboard is not up");
  ASSERT_EQ(Tap("HomeField"), "ok");
  ASSERT_TRUE(Typing());
  EXPECT_TRUE(Shown("KeyboardKeys/KeyboardPanel/LatinKeys")) << "English letters in an English game";
  Keys({"shift", "a", "b", "space", "7", "."});
  EXPECT_EQ(Do("get HomeField:InputField.text"), "\"Ab 7.\"");
  EXPECT_EQ(Text("KeyboardPreview/Text"), "Ab 7.|");
  Keys({"layout", "ж", "backspace", "ы"});
  EXPECT_TRUE(Shown("KeyboardKeys/KeyboardPanel/CyrillicKeys"));
  EXPECT_EQ(Do("get HomeField:InputField.text"), "\"Ab 7.ы\"");
  EXPECT_EQ(Do("key q"), "error: the keys shown have no key q");
  Keys({"enter"});
  EXPECT_FALSE(Typing());
  Do("frames 1");
  EXPECT_FALSE(Shown("KeyboardKeys"));
}

TEST_F(KeyboardTest, AControllerPressesTheKeysWithItsPointer) {
  AtTheBrowser();
  Do("pad rightStick 0.5 0");
  Do("frames 2");
  Do("pad rightStick 0 0");
  ASSERT_EQ(Do("click HomeField"), "ok");
  ASSERT_TRUE(Typing()) << "focused while the controller is the input in use";
  Keys({"d", "a"});
  EXPECT_EQ(Do("get HomeField:InputField.text"), "\"da\"");
  // A press beside the keys ends the typing.
  ASSERT_EQ(Tap("BrowserWindow/TitleBar/Title"), "ok");
  EXPECT_FALSE(Typing());
}

TEST_F(KeyboardTest, AKeyboardPlayerOrAPlatformKeyboardLeavesTheKeysAway) {
  AtTheBrowser();
  ASSERT_EQ(Do("click HomeField"), "ok");
  EXPECT_FALSE(Typing()) << "a keyboard player types on the keyboard";
  ASSERT_EQ(Do("click GoButton"), "ok");
  int started = 0;
  int stopped = 0;
  SetPlatformKeyboard({[] { return true; }, [&] { ++started; }, [&] { ++stopped; }});
  ASSERT_EQ(Tap("HomeField"), "ok");
  EXPECT_FALSE(Typing()) << "the phone's own keyboard is asked for instead";
  EXPECT_EQ(started, 1);
  EXPECT_NE(FocusedField(world()), nullptr);
  FocusedField(world())->DeactivateInputField();
  EXPECT_EQ(stopped, 1);
}

// The deposit takes an amount: a keypad, its decimal key as the language writes it.
class KeypadTest : public KeyboardTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {}
};

TEST_P(KeypadTest, AnAmountGetsDigitsAndTheLanguagesDecimalKey) {
  const int language = GetParam();
  EnterGame(language);
  Do("step 2");
  OpenPhone();
  Unlock();
  OpenApp("BankIcon");
  ASSERT_EQ(Do("click BankPhone.DepositButton"), "ok");
  Do("step 0.3");
  ASSERT_EQ(Tap("DepositField"), "ok");
  ASSERT_TRUE(Typing());
  EXPECT_TRUE(Shown("KeyboardKeys/KeyboardPanel/PadKeys"));
  EXPECT_EQ(Do("key a"), "error: the keys shown have no key a");
  EXPECT_EQ(Do("key layout"), "error: the keys shown have no key layout");
  Keys({"1", "2", "decimal", "5"});
  EXPECT_EQ(Do("get DepositField:InputField.text"), language == 0 ? "\"12.5\"" : "\"12,5\"");
}

INSTANTIATE_TEST_SUITE_P(Languages, KeypadTest, ::testing::Values(0, 1),
                         [](const auto& c) { return c.param == 0 ? std::string("English") : std::string("Russian"); });

}  // namespace
}  // namespace fl::test
