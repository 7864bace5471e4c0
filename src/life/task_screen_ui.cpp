/*
 * Assembles the common pieces of a task screen: TaskScreen makes the canvas and the backdrop
 * panel, and the other builders each hang one child on the panel they are given.
 */
#include "life/task_screen_ui.h"

#include "kit/on_screen_controls_hider.h"
#include "kit/scene_parts.h"
#include "kit/text_styles.h"
#include "kit/timed_task.h"
#include "platform/core/world.h"

namespace fl {
namespace {

constexpr float kColumnWidth = 1000;  // inside the 1080 of a phone held upright

}  // namespace

Ui TaskScreen(SceneParts& parts, const std::string& name, const Color& backdrop) {
  Ui canvas = Ui::Canvas(parts.world(), name + "Canvas", kTaskScreenLayer);
  Ui screen = canvas.Child(name).Stretch().Box(backdrop);
  // The player stays put while a task is under way.
  screen.Add<OnScreenControlsHider>();
  screen.Add<TimedTask>();
  return screen;
}

void TaskTitle(Ui panel, const LocalText& title) {
  panel.Child("Title").Anchor(0.5f, 1).At(0, -70).Size(kColumnWidth, 110).Text(title, style::kDisplayLarge);
}

void TaskHint(Ui panel, const LocalText& hint, float y) {
  // Anchored at the panel's middle, so y is an offset from the centre and a negative value puts
  // the hint below it.
  panel.Child("Hint")
      .Anchor(0.5f, 0.5f)
      .At(0, y)
      .Size(kColumnWidth, 70)
      .Text(hint, style::kTitleSmall.Regular().In(palette::kTextDim));
}

Ui TaskButton(Ui panel, const char* name, const LocalText& caption, const Color& color, float y) {
  return panel.Child(name).Anchor(0.5f, 0).At(0, y).Size(460, 100).Button(color).Caption(caption, style::kHeading);
}

SceneObject& PointerPicture(Ui screen, const char* name, std::string_view sprite, float size) {
  // The bottom left anchor matches the coordinates FollowPointer writes, and the centred pivot
  // puts the picture's middle, not its corner, on the pointer.
  return screen.Child(name).Anchor(0, 0).Pivot(0.5f, 0.5f).Size(size, size).Icon(sprite).Passive().object();
}

}  // namespace fl
