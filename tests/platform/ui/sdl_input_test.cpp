// SDL's events as the app hands them over: touches, text and editing keys reach the interface.
#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_input.h"

namespace fl::test {
namespace {

class SdlInputTest : public UiTest {
 protected:
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    HandleSdlEvent(world, e);
  }
};

TEST_F(SdlInputTest, ATapOnTheScreenIsAClickWhereItLanded) {
  int pressed = 0;
  // The top-left quarter of the screen.
  SceneObject& b = Panel(*canvas, "Corner", {-480, 270}, {960, 540});
  b.AddComponent<Button>().onClick.AddListener([&] { ++pressed; });
  Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
  Finger(SDL_FINGERUP, 77, 0.25f, 0.25f);
  Frame();
  EXPECT_EQ(pressed, 1);
  Finger(SDL_FINGERDOWN, 78, 0.75f, 0.75f);
  Finger(SDL_FINGERUP, 78, 0.75f, 0.75f);
  Frame();
  EXPECT_EQ(pressed, 1) << "a tap elsewhere misses it";
}

TEST_F(SdlInputTest, TextAndKeysGoToTheFocusedFieldOnly) {
  SceneObject& o = Panel(*canvas, "Name", {0, 0}, {400, 60});
  InputField& field = o.AddComponent<InputField>();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "Аня");
  HandleSdlEvent(world, text);
  Frame();
  EXPECT_EQ(field.text(), "") << "no field has the focus";
  field.ActivateInputField();
  HandleSdlEvent(world, text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  HandleSdlEvent(world, key);
  key.key.keysym.sym = SDLK_RETURN;
  HandleSdlEvent(world, key);
  Frame();
  EXPECT_EQ(field.text(), "Ан");
  EXPECT_FALSE(field.isFocused());
}

TEST(ReflectedNamesTest, EveryMemberTheDriverNamesIsRegistered) {
  const std::pair<const char*, const char*> members[] = {
      {"Image", "color"},        {"Image", "fillAmount"},  {"Image", "sprite"},       {"Label", "text"},
      {"Label", "color"},        {"Slider", "value"},      {"Slider", "minValue"},    {"Slider", "maxValue"},
      {"InputField", "text"},    {"Button", "interactable"}, {"Renderer", "color"},   {"Renderer", "material"},
      {"MeshRenderer", "color"}, {"Slider", "interactable"}, {"InputField", "interactable"},
  };
  for (const auto& [cls, field] : members) {
    const ClassInfo* info = FindClass(cls);
    ASSERT_NE(info, nullptr) << cls;
    EXPECT_NE(info->FindField(field), nullptr) << cls << "." << field;
  }
  EXPECT_TRUE(FindClass("MeshRenderer")->IsA(*FindClass("Renderer")));
}

}  // namespace
}  // namespace fl::test
