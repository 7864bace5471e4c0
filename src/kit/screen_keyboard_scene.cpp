// The on-screen keyboard: a panel along the bottom of the screen, over every other screen of the
// game, with the strip that shows the text above it. Each layout is a block of rows centred on the
// panel, so it reads the same on a wide screen and on a phone held upright.
#include <string>
#include <string_view>

#include "content/keyboard_strings.h"
#include "kit/builder.h"
#include "kit/kit_module.h"
#include "kit/screen_keyboard.h"
#include "platform/render/utf8.h"
#include "platform/ui/label.h"

namespace fl {
namespace {

constexpr int kKeyboardLayer = 60;  // over the pause and the alerts, under an advert and a loading screen
constexpr float kKeyWidth = 160;
constexpr float kKeyHeight = 96;
constexpr float kGap = 10;
constexpr float kRows = 5;
constexpr float kMargin = 18;
constexpr float kPanelHeight = kRows * kKeyHeight + (kRows - 1) * kGap + 2 * kMargin;
constexpr float kPreviewHeight = 72;
constexpr float kPadKeyWidth = 300;

const TextStyle kKeyText = style::kHeading;
const TextStyle kWordText = style::kButton;

// The centre height of a row, 0 the top one.
float RowY(int row) {
  return kPanelHeight / 2 - kMargin - kKeyHeight / 2 - static_cast<float>(row) * (kKeyHeight + kGap);
}

struct Builder {
  ScreenKeyboard& keyboard;
  SceneObject& self;

  Ui KeyAt(Ui block, const std::string& name, float x, int row, float width, const Color& color) const {
    return block.Child("Key_" + name)
        .Anchor(0.5f, 0.5f)
        .At(x, RowY(row))
        .Size(width, kKeyHeight)
        .Button(color, Feedback::SoundOnly);
  }

  // A key that writes its character; the keyboard writes its caption (shift turns it upper case).
  void Character(Ui block, std::string_view character, float x, int row, float width, KeyboardLayout layout) const {
    const std::string name(character);
    Ui key = KeyAt(block, name, x, row, width, palette::kButton).Calls(self, "TypeKey", Value(name));
    Label& caption = key.Child("Label").Stretch().Words(name, kKeyText).label();
    keyboard.AddKey(name, key.object(), &caption, layout);
  }

  void Special(Ui block, const char* name, const LocalText& caption, const char* operation, float x, int row,
               float width, KeyboardLayout layout, const Color& color = palette::kPanel) const {
    Ui key = KeyAt(block, name, x, row, width, color).Caption(caption, kWordText).Calls(self, operation);
    keyboard.AddKey(name, key.object(), nullptr, layout);
  }

  // A row of character keys centred on the panel.
  void Row(Ui block, std::string_view characters, int row, float width, KeyboardLayout layout) const {
    const std::u32string keys = DecodeUtf8(characters);
    const float step = width + kGap;
    const float first = -step * static_cast<float>(keys.size() - 1) / 2;
    for (size_t i = 0; i < keys.size(); ++i) {
      Character(block, EncodeUtf8(keys.substr(i, 1)), first + step * static_cast<float>(i), row, width, layout);
    }
  }

  void Letters(Ui block, const std::array<std::string_view, 3>& rows, const LocalText& other,
               KeyboardLayout layout) const {
    Row(block, keyboard::kDigits, 0, kKeyWidth, layout);
    for (int r = 0; r < 3; ++r) Row(block, rows[static_cast<size_t>(r)], r + 1, kKeyWidth, layout);
    // The bottom row, left to right: shift, the other layout, space, backspace, enter.
    Special(block, "shift", text::KeyShift, "Shift", -720, 4, 200, layout);
    Special(block, "layout", other, "SwitchLayout", -510, 4, 200, layout);
    Special(block, "space", text::KeySpace, "Space", -5, 4, 790, layout, palette::kButton);
    Special(block, "backspace", text::KeyBackspace, "Backspace", 500, 4, 180, layout);
    Special(block, "enter", text::KeyEnter, "Enter", 750, 4, 300, layout, palette::kAccent);
  }

  void Keypad(Ui block) const {
    const float step = kPadKeyWidth + kGap;
    for (int r = 0; r < 3; ++r) {
      const std::string_view digits = keyboard::kPadRows[static_cast<size_t>(r)];
      for (int i = 0; i < 3; ++i) {
        Character(block, digits.substr(static_cast<size_t>(i), 1), step * static_cast<float>(i - 1), r, kPadKeyWidth,
                  KeyboardLayout::Keypad);
      }
    }
    Ui decimal = KeyAt(block, "decimal", -step, 3, kPadKeyWidth, palette::kButton).Calls(self, "TypeDecimal");
    keyboard.AddKey("decimal", decimal.object(), &decimal.Child("Label").Stretch().Words(".", kKeyText).label(),
                    KeyboardLayout::Keypad);
    Character(block, "0", 0, 3, kPadKeyWidth, KeyboardLayout::Keypad);
    Special(block, "backspace", text::KeyBackspace, "Backspace", step, 3, kPadKeyWidth, KeyboardLayout::Keypad);
    Special(block, "enter", text::KeyEnter, "Enter", 0, 4, 3 * kPadKeyWidth + 2 * kGap, KeyboardLayout::Keypad,
            palette::kAccent);
  }
};

}  // namespace

SceneObject& BuildScreenKeyboard(World& world) {
  Ui canvas = Ui::Canvas(world, "ScreenKeyboard", kKeyboardLayer);
  Ui keys = canvas.Child("KeyboardKeys").Stretch();
  Ui panel = keys.Child("KeyboardPanel").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, kPanelHeight);
  panel.Box(palette::kPanelSolid);
  Ui preview = panel.Child("KeyboardPreview").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 0).Size(0, kPreviewHeight);
  preview.Box(palette::kPanel);
  Label& shown = preview.Child("Text").Stretch(16).Words("", style::kSubheadingLarge.Regular()).label();
  Ui latin = panel.Child("LatinKeys").Stretch();
  Ui cyrillic = panel.Child("CyrillicKeys").Stretch();
  Ui pad = panel.Child("PadKeys").Stretch();
  ScreenKeyboard& keyboard = canvas.Add<ScreenKeyboard>([&](ScreenKeyboard& k) {
    k.Keys = &keys.object();
    k.LatinKeys = &latin.object();
    k.CyrillicKeys = &cyrillic.object();
    k.PadKeys = &pad.object();
    k.Preview = &shown;
  });
  const Builder build{keyboard, canvas.object()};
  build.Letters(latin, keyboard::kLatinRows, text::KeyToCyrillic, KeyboardLayout::Latin);
  build.Letters(cyrillic, keyboard::kCyrillicRows, text::KeyToLatin, KeyboardLayout::Cyrillic);
  build.Keypad(pad);
  cyrillic.Active(false);
  pad.Active(false);
  keys.Active(false);
  return canvas.object();
}

}  // namespace fl
