// The settings panel's rows: a caption, a step back, the value being chosen and a step on; under
// them the apply button. The pause screen and the title both carry one.
#include <optional>
#include <string>

#include "content/settings_strings.h"
#include "frame/frame_module.h"
#include "frame/pause/settings.h"
#include "kit/builder.h"
#include "platform/ui/label.h"

namespace fl {
namespace {

// Row i sits at -130 - 82 * i, so the seventh row (index 6) is at -622. Rows are 76 high, which
// leaves 6 units between them.
constexpr float kRowsTop = -130;
constexpr float kRowStep = 82;
constexpr float kStepButton = 76;
constexpr float kVolumeStep = 0.1f;
constexpr float kSensStep = 0.5f;
constexpr float kTouchSensStep = 0.05f;

const TextStyle kRowCaption = style::kButton.Regular().Left();
const TextStyle kRowValue = style::kButton;
const TextStyle kStepText = style::kSubheading;

// What the row's two buttons pass: nothing (both toggle), an index step of one, or an amount.
enum class Step { Toggle, Index, Amount };

// The operation is the name under which Settings registers the method, so the two must match
// exactly. The amount is read only for rows of kind Step::Amount.
struct Row {
  const char* name;
  const LocalText* caption;
  const char* operation;
  Step kind;
  float amount;
};

// The order sets both the place on the panel and the index of the value label, which
// BuildSettingsPanel hands out by number. Moving or inserting a row means changing those
// assignments as well.
const Row kRows[] = {
    {"Resolution", &text::SettingResolution, "SelectResolution", Step::Index, 1},
    {"FullScreen", &text::SettingFullScreen, "SelectFullScreen", Step::Toggle, 0},
    {"Quality", &text::SettingQuality, "SelectQuality", Step::Index, 1},
    {"Language", &text::SettingLanguage, "SelectLanguage", Step::Index, 1},
    {"Volume", &text::SettingVolume, "SelectVolume", Step::Amount, kVolumeStep},
    {"Sensitivity", &text::SettingSensitivity, "SelectSens", Step::Amount, kSensStep},
    {"TouchSensitivity", &text::SettingTouchSensitivity, "SelectTouchSens", Step::Amount, kTouchSensStep},
};

// The direction is -1 for the back button and 1 for the other. Volume back gives -0.1, quality on
// gives 1, and a toggle gives no value because SelectFullScreen takes no argument.
std::optional<Value> StepArgument(const Row& row, int direction) {
  switch (row.kind) {
    case Step::Index: return Value(direction);
    case Step::Amount: return Value(static_cast<float>(direction) * row.amount);
    case Step::Toggle: break;
  }
  return std::nullopt;
}

Ui StepButton(Ui row, const char* name, const LocalText& caption, float x) {
  return row.Child(name)
      .Anchor(0, 0.5f)
      .At(x, 0)
      .Size(kStepButton, kStepButton)
      .Button(palette::kButton, Feedback::SoundOnly)
      .Caption(caption, kStepText);
}

// Counted from the left of an 800-unit row, back covers 400 to 476, the value 482 to 718 and on
// 724 to 800, with 6 units between each. The value label is returned empty, and Settings fills it
// later.
Label& BuildRow(Ui panel, const Row& row, int index, SceneObject& target) {
  Ui line = panel.Child(std::string(row.name) + "Row")
                .Anchor(0.5f, 1)
                .At(0, kRowsTop - kRowStep * static_cast<float>(index))
                .Size(800, 76);
  line.Child("Caption").Anchor(0, 0.5f).Pivot(0, 0.5f).At(10, 0).Size(380, 72).Text(*row.caption, kRowCaption);
  StepButton(line, "Back", text::StepBack, 400).Calls(target, row.operation, StepArgument(row, -1));
  StepButton(line, "On", text::StepOn, 800 - kStepButton).Calls(target, row.operation, StepArgument(row, 1));
  return line.Child("Value").Anchor(0, 0.5f).At(482, 0).Size(236, 72).Words("", kRowValue).label();
}

}  // namespace

Settings& BuildSettingsPanel(Ui panel, float applyY) {
  // The component is added to the panel object itself, which is why the same object is the target
  // of the row buttons and the apply button.
  Settings& settings = panel.Add<Settings>();
  SceneObject& self = panel.object();
  Label* labels[std::size(kRows)];
  for (size_t i = 0; i < std::size(kRows); ++i) labels[i] = &BuildRow(panel, kRows[i], static_cast<int>(i), self);
  // The numbers are positions in kRows: 0 is the resolution and 6 the touch sensitivity.
  settings.resolutionText = labels[0];
  settings.fullScreenText = labels[1];
  settings.qualityText = labels[2];
  settings.languageText = labels[3];
  settings.volumeText = labels[4];
  settings.sensText = labels[5];
  settings.touchSensText = labels[6];
  // Vertical positions grow upwards, so adding 76 places the hint above the apply button.
  panel.Child("Hint")
      .Anchor(0.5f, 1)
      .At(0, applyY + 76)
      .Size(820, 64)
      .Text(text::SettingsHint, style::kCaption.In(palette::kTextDim));
  panel.Child("ApplyButton")
      .Anchor(0.5f, 1)
      .At(0, applyY)
      .Size(460, 84)
      .Button(palette::kAccent, Feedback::SoundOnly)
      .Caption(text::ApplySettings, style::kSubheading)
      .Calls(self, "ApplySettings");
  return settings;
}

}  // namespace fl
