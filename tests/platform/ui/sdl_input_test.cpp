// Device events as the app hands them over: touches, text and editing keys reach the interface.
#include "platform/core/reflection.h"
#include "platform/input/device_event.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_input.h"

namespace fl::test {
namespace {

// Passes device events to the app's handler and checks that they arrive as clicks and as typed
// text. Finger positions are fractions of the screen measured from the top left, while elements
// sit on a canvas whose y grows upwards, so the tap test depends on that conversion. Text and keys
// need a field with the focus. The last test works without a world and checks that the members in
// its table can be found by name.
class SdlInputTest : public UiTest {
 protected:
  void Finger(bool down, long long id, float x, float y) { HandleSdlEvent(world, DeviceEvent::Finger(id, down, x, y)); }
};

TEST_F(SdlInputTest, ATapOnTheScreenIsAClickWhereItLanded) {
  int pressed = 0;
  // The top-left quarter of the screen.
  SceneObject& b = Panel(*canvas, "Corner", {-480, 270}, {960, 540});
  b.AddComponent<Button>().onClick.AddListener([&] { ++pressed; });
  // A quarter across and a quarter down is canvas point (480, 810), the centre of the panel. The
  // second tap at 0.75 lands at (1440, 270), well outside it.
  Finger(true, 77, 0.25f, 0.25f);
  Finger(false, 77, 0.25f, 0.25f);
  Frame();
  EXPECT_EQ(pressed, 1);
  Finger(true, 78, 0.75f, 0.75f);
  Finger(false, 78, 0.75f, 0.75f);
  Frame();
  EXPECT_EQ(pressed, 1) << "a tap elsewhere misses it";
}

TEST_F(SdlInputTest, TextAndKeysGoToTheFocusedFieldOnly) {
  SceneObject& o = Panel(*canvas, "Name", {0, 0}, {400, 60});
  InputField& field = o.AddComponent<InputField>();
  const DeviceEvent text = DeviceEvent::Text("Аня");
  // The frame below handles this text while nothing has the focus, so it is dropped. It does not
  // turn up later, when the field is activated.
  HandleSdlEvent(world, text);
  Frame();
  EXPECT_EQ(field.text(), "") << "no field has the focus";
  field.ActivateInputField();
  HandleSdlEvent(world, text);
  // Each of these letters takes two bytes in UTF-8. Backspace has to remove a whole letter, which
  // leaves two of the three.
  HandleSdlEvent(world, DeviceEvent::Key("backspace", true));
  HandleSdlEvent(world, DeviceEvent::Key("enter", true));
  Frame();
  EXPECT_EQ(field.text(), "Ан");
  // Enter ends the editing and takes the focus away, but keeps the text.
  EXPECT_FALSE(field.isFocused());
}

TEST(ReflectedNamesTest, EveryMemberTheDriverNamesIsRegistered) {
  const std::pair<const char*, const char*> members[] = {
      {"Image", "color"},         {"Image", "fillAmount"},    {"Image", "sprite"},
      {"Label", "text"},          {"Label", "color"},         {"Slider", "value"},
      {"Slider", "minValue"},     {"Slider", "maxValue"},     {"InputField", "text"},
      {"Button", "interactable"}, {"Renderer", "color"},      {"Renderer", "material"},
      {"MeshRenderer", "color"},  {"Slider", "interactable"}, {"InputField", "interactable"},
  };
  for (const auto& [cls, field] : members) {
    const ClassInfo* info = FindClass(cls);
    // Stops at the first unknown class, since the next line reads through the pointer.
    ASSERT_NE(info, nullptr) << cls;
    EXPECT_NE(info->FindField(field), nullptr) << cls << "." << field;
  }
  // Both classes are in the table above, so a missing one would have ended the test before these
  // pointers are used.
  EXPECT_TRUE(FindClass("MeshRenderer")->IsA(*FindClass("Renderer")));
}

}  // namespace
}  // namespace fl::test
