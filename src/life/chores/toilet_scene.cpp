// The toilet screen, opened by using the toilet in the flat, and the toilet's flush.
#include "content/tasks_strings.h"
#include "kit/action_process.h"
#include "kit/builder.h"
#include "kit/scene_parts.h"
#include "kit/services/player_input.h"
#include "life/chores/toilet.h"
#include "life/life_module.h"
#include "life/task_screen_ui.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"

namespace fl {
namespace {

constexpr Color kToiletBackdrop = Color::FromBytes(22, 30, 40, 244);
// The last value is alpha: the empty bowl is partly see-through, so the fill drawn over it stands
// out.
constexpr Color kEmptyBowl = Color::FromBytes(120, 130, 146, 150);

// The bowl, drawn faint, fills from the bottom in the toilet's colour as the player holds.
Image& Bowl(Ui screen) {
  Ui bowl = screen.Child("Bowl").Anchor(0.5f, 0.5f).At(0, 30).Size(520, 520).Icon("ToiletBowl", kEmptyBowl).Passive();
  // Same icon as the bowl and stretched over it, so the coloured part rises exactly within the
  // faint outline. Both are passive, which leaves the press to the screen object that carries
  // Toilet.
  Image& fill = bowl.Child("Urine").Stretch().Icon("ToiletBowl", palette::kToilet).Passive().image();
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Vertical;
  fill.fillOrigin = 0;
  fill.SetFillAmount(0);
  return fill;
}

// Builds the screen and sets what can be found on the spot. The input and the flush's audio source
// stay null until WireToilet fills them in.
void BuildToiletScreen(SceneParts& parts) {
  Ui screen = TaskScreen(parts, "ToiletScreen", kToiletBackdrop);
  TaskTitle(screen, text::Toilet);
  Image& urine = Bowl(screen);
  TaskHint(screen, text::HoldToFlush, -290);
  // The button reaches Toilet by the operation's name, so this string must match the one
  // registered for Cancel.
  TaskButton(screen, "CancelButton", text::Cancel, palette::kButton).Calls(screen.object(), "Cancel");
  SceneObject& cursor = PointerPicture(screen, "Cursor", "Cursor", 110);
  screen.Add<Toilet>([&](Toilet& t) {
    t.UrineImage = &urine;
    t.PourSound = AudioClip::FindByName("Pouring");
    t.FlushSound = AudioClip::FindByName("Flush");
    t._cursor = &cursor;
  });
  // Built closed: using the toilet activates it, and each activation runs OnEnable, which empties
  // the bowl and starts the grow.
  screen.Active(false);
  parts.Put(key::kToiletScreen, screen.object());
}

// The flush sounds from the toilet itself.
void BuildFlush(SceneParts& parts) {
  SceneObject* toilet = parts.Get(key::kToilet);
  // With no toilet registered under the key there is nothing to carry the source, and WireToilet
  // then finds none to link.
  if (!toilet) return;
  toilet->AddComponent<AudioSource>([](AudioSource& a) {
    a.SetSpatialBlend(1);
    a.SetMinDistance(1.2f);
    a.SetMaxDistance(12);
  });
}

void BuildToilet(SceneParts& parts) {
  BuildToiletScreen(parts);
  BuildFlush(parts);
}

void WireToilet(SceneParts& parts) {
  SceneObject* screen = parts.Get(key::kToiletScreen);
  Toilet* toilet = parts.GetComponent<Toilet>(key::kToiletScreen);
  PlayerInput* input = parts.GetComponent<PlayerInput>(key::kInputManager);
  // Only the screen and its Toilet are required. A missing input manager does not stop the wiring;
  // input is then simply null.
  if (!screen || !toilet) return;
  toilet->ToiletAudioSource = parts.GetComponent<AudioSource>(key::kToilet);
  toilet->input = input;
  if (ActionProcess* use = parts.GetComponent<ActionProcess>(key::kToilet)) use->ActivateObject = screen;
}

}  // namespace

const ScenePart kToiletPart{"toilet", BuildToilet, WireToilet};
}  // namespace fl
