// The washing screen, opened by using the shower in the flat.
#include "content/tasks_strings.h"
#include "kit/action_process.h"
#include "kit/builder.h"
#include "kit/scene_parts.h"
#include "kit/services/player_input.h"
#include "life/chores/sponge_rub.h"
#include "life/chores/washing.h"
#include "life/life_module.h"
#include "life/task_screen_ui.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/image.h"

namespace fl {
namespace {

constexpr Color kShowerBackdrop = Color::FromBytes(18, 34, 44, 244);
constexpr Color kTile = Color::FromBytes(206, 228, 238);
constexpr Color kGrout = Color::FromBytes(150, 182, 198);

// Clean tiles under the dirt: what the player uncovers.
Ui Tiles(Ui screen) {
  // The box behind the tiles is the grout, which shows wherever no tile covers it.
  Ui wall = screen.Child("Tiles").Anchor(0.5f, 0.5f).At(0, 30).Size(600, 600).Box(kGrout).Passive();
  constexpr float kTileSize = 146;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Tiles of 146 at a step of 149 leave joints of 3. The first starts at 4 and the last ends
      // at 4 + 447 + 146 = 597, so the far edge shows 3 of the 600.
      wall.Child("Tile")
          .Anchor(0, 0)
          .Pivot(0, 0)
          .At(4 + 149 * static_cast<float>(column), 4 + 149 * static_cast<float>(row))
          .Size(kTileSize, kTileSize)
          .Box(kTile)
          .Passive();
    }
  }
  return wall;
}

void BuildWashingScreen(SceneParts& parts) {
  Ui screen = TaskScreen(parts, "WashingScreen", kShowerBackdrop);
  TaskTitle(screen, text::Shower);
  Ui tiles = Tiles(screen);
  // A child of the tiles, stretched over all of them. Unlike them it is not passive, because its
  // SpongeRub has to receive the pointer.
  Ui dirt = tiles.Child("Dirt").Stretch().Icon("WashDirt", Washing::kDirt);
  TaskHint(screen, text::RubTheDirtOff, -310);
  TaskButton(screen, "CancelButton", text::Cancel, palette::kButton).Calls(screen.object(), "Cancel");
  SceneObject& sponge = PointerPicture(screen, "Sponge", "Sponge", 200);
  // The reference is kept because SpongeRub, which sits on the dirt and not on the screen, needs
  // it to pass the rubbing on.
  Washing& washing = screen.Add<Washing>([&](Washing& w) {
    w.Dirt = &dirt.image();
    w.spongeSound = AudioClip::FindByName("Sponge");
    w.sponge = &sponge;
  });
  dirt.Add<SpongeRub>([&](SpongeRub& r) { r.washing = &washing; });
  // Stays closed until the shower is used; activation runs OnEnable, which brings the dirt back.
  screen.Active(false);
  parts.Put(key::kWashingScreen, screen.object());
}

void WireWashing(SceneParts& parts) {
  SceneObject* screen = parts.Get(key::kWashingScreen);
  Washing* washing = parts.GetComponent<Washing>(key::kWashingScreen);
  PlayerInput* input = parts.GetComponent<PlayerInput>(key::kInputManager);
  // The input is not checked: without an input manager the screen is still linked to the shower,
  // with a null input.
  if (!screen || !washing) return;
  washing->input = input;
  // This link is what opens the screen; with no ActionProcess on the shower it is skipped.
  if (ActionProcess* use = parts.GetComponent<ActionProcess>(key::kShower)) use->ActivateObject = screen;
}

}  // namespace

const ScenePart kWashingPart{"washing", BuildWashingScreen, WireWashing};
}  // namespace fl
