#pragma once
// The keyboard the game draws for a player who has none at hand. It comes up while an input field
// has the focus that a controller or a finger gave it, unless the platform shows a keyboard of its
// own (that one is asked for instead), and goes when the field lets the focus go. Two letter
// layouts, Latin and Cyrillic, each under a row of digits; a keypad with a decimal key for the
// fields that take amounts; shift, space, backspace and enter. Its keys are buttons, so the
// mouse, a controller's pointer and fingers all press them, and pressing them leaves the field its
// focus. A strip over the keys shows what the field holds, as the keys may cover the field.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace fl {

class InputField;
class Label;

enum class KeyboardLayout { Latin = 0, Cyrillic = 1, Keypad = 2 };

class ScreenKeyboard : public Component, public Manager<ScreenKeyboard> {
 public:
  SceneObject* Keys = nullptr;  // the whole keyboard, up while typing
  SceneObject* LatinKeys = nullptr;
  SceneObject* CyrillicKeys = nullptr;
  SceneObject* PadKeys = nullptr;
  Label* Preview = nullptr;
  int Layout = 0;  // the layout shown: 0 Latin, 1 Cyrillic, 2 the keypad
  bool Shifted = false;

  void TypeKey(std::string _key);
  void TypeDecimal();
  void Backspace();
  void Enter();
  void Space();
  void SwitchLayout();
  void Shift();
  // The keys are up for a field.
  bool Typing() const;

  // The builder's: a key of a layout, by the name the driver knows it by.
  void AddKey(std::string name, SceneObject& key, Label* caption, KeyboardLayout layout);
  // A key of the layout shown: a character as its key writes it in lower case ("a", "ж", "7",
  // "."), or "space", "backspace", "enter", "shift", "layout", "decimal"; nullptr when it has none.
  SceneObject* KeyNamed(std::string_view name) const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Key {
    std::string name;
    SceneObject* object = nullptr;
    Label* caption = nullptr;
    KeyboardLayout layout = KeyboardLayout::Latin;
  };

  bool OwnKeysWanted() const;
  void Follow(InputField* field);
  void ShowLayout(KeyboardLayout layout);
  void ShowCaptions() const;
  void ShowPreview() const;
  InputField* Field() const;

  std::vector<Key> keys_;
  InputField* field_ = nullptr;
  bool own_ = false;     // the keys came up for field_
  bool chosen_ = false;  // the player picked a letter layout of their own
};

// The upper case of a Latin or Cyrillic letter; anything else as it is.
std::string UpperCase(std::string_view text);

}  // namespace fl
