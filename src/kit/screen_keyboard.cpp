/*
 * Draws and runs the on-screen keyboard. Each update compares the focused input field with the one
 * being followed, and a change decides whether the keys come up and in which layout. Key buttons
 * then call the typing operations, which edit the field only while it still has the focus. Layout
 * and Shifted are shared state: whatever changes either must redraw the captions.
 */
#include "kit/screen_keyboard.h"

#include "content/keyboard_strings.h"
#include "kit/label_text.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/input/input_devices.h"
#include "platform/render/utf8.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/screen_keyboard.h"
#include "platform/ui/ui_events.h"

namespace fl {
namespace {

char32_t Upper(char32_t c) {
  // Both alphabets keep a fixed distance between cases, so ж (U+0436) less 0x20 gives Ж (U+0416).
  // The letter ё lies outside а to я and needs its own line.
  if (c >= U'a' && c <= U'z') return c - (U'a' - U'A');
  if (c >= U'а' && c <= U'я') return c - (U'а' - U'А');
  if (c == U'ё') return U'Ё';
  return c;
}

bool Letters(KeyboardLayout layout) { return layout != KeyboardLayout::Keypad; }

// The decimal separator as the language in effect writes it: a point, or a comma in Russian.
std::string DecimalSeparator() { return std::string(1, CurrentLanguage() == kRussian ? ',' : '.'); }

}  // namespace

std::string UpperCase(std::string_view text) {
  std::u32string cps = DecodeUtf8(text);
  for (char32_t& c : cps) c = Upper(c);
  return EncodeUtf8(cps);
}

void ScreenKeyboard::Awake() { KeepFocusWithin(world(), Keys); }

void ScreenKeyboard::OnDestroy() { KeepFocusWithin(world(), Keys, false); }

void ScreenKeyboard::AddKey(std::string name, SceneObject& key, Label* caption, KeyboardLayout layout) {
  keys_.push_back({std::move(name), &key, caption, layout});
}

// A controller or a finger focused the field; a keyboard player types on the keys at hand.
bool ScreenKeyboard::OwnKeysWanted() const {
  const InputDeviceKind last = InputDevices::Get().lastUsed();
  const bool keyless = last == InputDeviceKind::Gamepad || last == InputDeviceKind::Touchscreen;
  return keyless && !PlatformHasScreenKeyboard();
}

void ScreenKeyboard::Update() {
  InputField* focused = FocusedField(world());
  // The input device is looked at only when the focus moves, so changing device in mid-text
  // neither raises nor hides the keys.
  if (focused != field_) Follow(focused);
  const bool up = Typing();
  SetShown(Keys, up);
  if (up) ShowPreview();
}

void ScreenKeyboard::Follow(InputField* field) {
  field_ = field;
  own_ = field && OwnKeysWanted();
  if (!own_) return;
  // Cleared before ShowLayout, which draws the captions from it.
  Shifted = false;
  if (field->contentType != ContentType::Standard || field->keyboardType == KeyboardType::Decimal) {
    ShowLayout(KeyboardLayout::Keypad);
  } else if (chosen_ && Layout != static_cast<int>(KeyboardLayout::Keypad)) {
    ShowLayout(static_cast<KeyboardLayout>(Layout));
  } else {
    // Until the player picks one, the letters are those of the language in effect.
    ShowLayout(CurrentLanguage() == kRussian ? KeyboardLayout::Cyrillic : KeyboardLayout::Latin);
  }
}

// The focus is asked for afresh because field_ is only brought up to date in Update; a key pressed
// after the focus has moved does nothing.
bool ScreenKeyboard::Typing() const { return own_ && field_ && FocusedField(world()) == field_; }

InputField* ScreenKeyboard::Field() const { return Typing() ? field_ : nullptr; }

void ScreenKeyboard::ShowLayout(KeyboardLayout layout) {
  Layout = static_cast<int>(layout);
  SetShown(LatinKeys, layout == KeyboardLayout::Latin);
  SetShown(CyrillicKeys, layout == KeyboardLayout::Cyrillic);
  SetShown(PadKeys, layout == KeyboardLayout::Keypad);
  ShowCaptions();
}

void ScreenKeyboard::ShowCaptions() const {
  for (const Key& key : keys_) {
    if (!key.caption) continue;
    if (key.name == "decimal") {
      // Read again at each redraw, so the key shows the same separator that TypeDecimal inserts.
      key.caption->text = DecimalSeparator();
    } else if (Letters(key.layout) && DecodeUtf8(key.name).size() == 1) {
      key.caption->text = Shifted ? UpperCase(key.name) : key.name;
    }
  }
}

void ScreenKeyboard::ShowPreview() const {
  if (!Preview || !field_) return;
  if (field_->text().empty()) {
    WriteLabelIn(Preview, text::KeyboardEmpty);
  } else {
    // The bar goes on a copy, so it never enters the field's text.
    std::string shown = field_->text();
    shown.push_back('|');  // where the next key goes
    Preview->text = std::move(shown);
  }
}

void ScreenKeyboard::TypeKey(std::string _key) {
  InputField* field = Field();
  if (!field) return;
  // A digit comes out unchanged but still uses up Shift; space, backspace and the decimal key
  // leave it on.
  field->Insert(Shifted ? UpperCase(_key) : _key);
  // Shift holds for one letter, as on a phone.
  if (Shifted) {
    Shifted = false;
    ShowCaptions();
  }
}

void ScreenKeyboard::TypeDecimal() {
  if (InputField* field = Field()) field->Insert(DecimalSeparator());
}

void ScreenKeyboard::Space() {
  if (InputField* field = Field()) field->Insert(" ");
}

void ScreenKeyboard::Backspace() {
  if (InputField* field = Field()) field->Press(EditKey::Backspace);
}

void ScreenKeyboard::Enter() {
  if (InputField* field = Field()) field->Press(EditKey::Submit);
}

void ScreenKeyboard::SwitchLayout() {
  if (!Typing() || Layout == static_cast<int>(KeyboardLayout::Keypad)) return;
  // Later letter fields then reopen in the layout last shown instead of following the language.
  chosen_ = true;
  ShowLayout(Layout == static_cast<int>(KeyboardLayout::Latin) ? KeyboardLayout::Cyrillic : KeyboardLayout::Latin);
}

void ScreenKeyboard::Shift() {
  if (!Typing()) return;
  Shifted = !Shifted;
  ShowCaptions();
}

SceneObject* ScreenKeyboard::KeyNamed(std::string_view name) const {
  for (const Key& key : keys_) {
    // Names such as "7" and "backspace" occur in several layouts, so the layout must match too.
    if (static_cast<int>(key.layout) == Layout && key.name == name) return key.object;
  }
  return nullptr;
}

}  // namespace fl

using fl::ScreenKeyboard;

FL_REGISTER(ScreenKeyboard) {
  FL_FIELD(Keys);
  FL_FIELD(LatinKeys);
  FL_FIELD(CyrillicKeys);
  FL_FIELD(PadKeys);
  FL_FIELD(Preview);
  FL_FIELD(Layout);
  FL_FIELD(Shifted);
  // The key buttons call these operations by name, so renaming one means changing the scene
  // builder as well.
  FL_OP(TypeKey);
  FL_OP(TypeDecimal);
  FL_OP(Backspace);
  FL_OP(Enter);
  FL_OP(Space);
  FL_OP(SwitchLayout);
  FL_OP(Shift);
  FL_READ_ONLY(Typing);
}
