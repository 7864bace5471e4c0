// The phone's dial pad: twelve keys, the number typed so far, a highlight that pops up over each
// key pressed, and the call key, which says how the call went.
#include <array>
#include <string>

#include "content/phone_strings.h"
#include "kit/label_text.h"
#include "kit/text_styles.h"
#include "phone/call_numbers.h"
#include "phone/phone_scene.h"
#include "platform/ui/label.h"

namespace fl::phone {
namespace {

constexpr float kKey = 100;
constexpr float kKeyStep = 118;
constexpr float kPadTop = -165;
constexpr size_t kLongestNumber = 14;
constexpr Color kKeyColor = Color::FromBytes(226, 229, 238);
constexpr Color kHighlight = Color::FromBytes(52, 168, 83, 110);
constexpr Color kCallColor = Color::FromBytes(52, 168, 83);
constexpr Color kCallText{1, 1, 1, 1};

struct DialKey {
  const char* name;
  LocalText label;
  int number;  // the key's index in the press effect's positions
};

constexpr std::array<DialKey, 12> kKeys = {{
    {"Key1", {"1", "1"}, 1},
    {"Key2", {"2", "2"}, 2},
    {"Key3", {"3", "3"}, 3},
    {"Key4", {"4", "4"}, 4},
    {"Key5", {"5", "5"}, 5},
    {"Key6", {"6", "6"}, 6},
    {"Key7", {"7", "7"}, 7},
    {"Key8", {"8", "8"}, 8},
    {"Key9", {"9", "9"}, 9},
    {"KeyStar", {"*", "*"}, 10},
    {"Key0", {"0", "0"}, 0},
    {"KeyHash", {"#", "#"}, 11},
}};

void BuildKeys(Ui pad, CallNumbers& calls, Label& number) {
  calls.numPositions.resize(kKeys.size(), nullptr);
  for (size_t i = 0; i < kKeys.size(); ++i) {
    const DialKey& key = kKeys[i];
    const float x = kKeyStep * static_cast<float>(static_cast<int>(i % 3) - 1);
    const float y = -kKeyStep * static_cast<float>(i / 3) - kKeyStep / 2;
    // Centred on their place, so the highlight taking that place grows from the key's middle.
    Ui button = pad.Child(key.name).Anchor(0.5f, 1).Pivot(0.5f, 0.5f).At(x, y).Size(kKey, kKey);
    button.Button(kKeyColor, Feedback::SoundOnly);
    button.Caption(key.label, style::kTitle.Regular().In(kAppText));
    button.Calls(pad.object(), "ClickNumber", Value(key.number));
    const std::string digit(key.label.en);
    Label* shown = &number;
    button.Does([shown, digit] {
      if (shown->text.size() < kLongestNumber) shown->text += digit;
    });
    calls.numPositions[static_cast<size_t>(key.number)] = &button.object();
  }
}

}  // namespace

void BuildDialer(Ui content) {
  Ui number = content.Child("DialNumber").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -36).Size(-120, 90);
  number.Words("", style::kNumberSmall.Regular().In(kAppText));
  Label* shown = &number.label();
  Ui clear = content.Child("ClearDigit").Anchor(1, 1).At(-16, -46).Size(72, 72).Button(palette::kClear);
  clear.Caption(text::ClearDigit, style::kHeading.Regular().In(kAppTextDim));
  clear.Does([shown] {
    if (!shown->text.empty()) shown->text.pop_back();
  });
  Ui pad = content.Child("DialPad").Anchor(0.5f, 1).At(0, kPadTop).Size(3 * kKeyStep, 4 * kKeyStep);
  CallNumbers& calls = pad.Add<CallNumbers>();
  BuildKeys(pad, calls, *shown);
  // After the keys, so it lights up over the key pressed.
  Ui highlight = pad.Child("KeyHighlight").Size(kKey, kKey).Box(kHighlight).Passive().Active(false);
  calls.ClickEffect = &highlight.object();
  // How the last call went, under the number dialled.
  Label* status = &content.Child("CallStatus")
                       .Anchor(0.5f, 1)
                       .At(0, -128)
                       .Size(3 * kKeyStep + 60, 34)
                       .Words("", style::kLabel.In(kAppTextDim))
                       .label();
  Ui call = content.Child("CallKey").Anchor(0.5f, 1).At(0, kPadTop - 4 * kKeyStep - 12).Size(2 * kKeyStep, 76);
  call.Button(kCallColor).Caption(text::CallKey, style::kSubheadingLarge.In(kCallText));
  call.Does([shown, status] { WriteLabelIn(status, shown->text.empty() ? text::CallDialFirst : text::CallNoAnswer); });
  // A new number starts with no word on the last call.
  for (const DialKey& key : kKeys) {
    if (SceneObject* button = pad.object().FindChild(key.name)) Ui(*button).Does([status] { WriteLabel(status, ""); });
  }
}

}  // namespace fl::phone
