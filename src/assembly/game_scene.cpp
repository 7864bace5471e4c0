// The game scene: every subsystem adds its part around the shared heads-up display.
#include <algorithm>
#include <string_view>
#include <utility>

#include "ads/ads_module.h"
#include "assembly/flat_scene.h"
#include "assembly/game.h"
#include "assembly/scenes.h"
#include "careers/careers_module.h"
#include "content/assets/names.h"
#include "desktop/desktop_module.h"
#include "frame/frame_module.h"
#include "kit/builder.h"
#include "kit/kit_module.h"
#include "kit/scene_parts.h"
#include "life/life_module.h"
#include "money/money_module.h"
#include "phone/phone_module.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/joystick.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/canvas.h"
#include "player/player_module.h"
#include "settings/language_manager.h"
#include "ui/ui_sound_scene.h"

namespace fl {
namespace {

constexpr Color kStickBase = Color(1, 1, 1, 0.10f);
constexpr Color kStickKnob = Color(1, 1, 1, 0.28f);

void BuildJoySticks(Ui& hud, SceneParts& parts) {
  Ui controls = hud.Child("JoySticks").Stretch();
  controls.Add<CanvasGroup>();  // drawn for a touch player only: the input routing sets its alpha
  Ui stick = controls.Child("Joystick").Anchor(0, 0).At(70, 70).Size(300, 300).Box(kStickBase);
  stick.Add<Joystick>();
  stick.Child("Knob").Size(130, 130).Box(kStickKnob).Passive();
  // The right side of the screen turns the view.
  controls.Child("TouchField").Anchors({0.45f, 0}, {1, 1}).Size(0, 0).Add<FixedTouchField>();
  parts.Put(key::kJoySticks, controls.object());
}

void BuildHud(SceneParts& parts) {
  Ui hud = Ui::Canvas(parts.world(), "HUD", 0);
  // The controls lie under everything else the display shows.
  BuildJoySticks(hud, parts);
  Ui ui = hud.Child("UserInterface").Stretch();
  Ui pause = ui.Child("PauseButton").Anchor(1, 1).At(-28, -28).Size(96, 96).Button(palette::kPanel);
  pause.Child("Icon").Anchor(0.5f, 0.5f).Size(72, 72).Icon(assets::kPauseButtonIcon);
  parts.Put(key::kHUD, hud.object());
  parts.Put(key::kUserInterface, ui.object());
}

void WireHud(SceneParts& parts) {
  SceneObject* input = parts.Get(key::kInputManager);
  SceneObject* button = parts.Get(key::kUserInterface)->FindChild("PauseButton");
  if (input && button) Ui(*button).Calls(*input, "Paused");
}

void BuildLanguage(SceneParts& parts) { parts.world().CreateObject("LanguageManager").AddComponent<LanguageManager>(); }

void BuildKeyboard(SceneParts& parts) { BuildScreenKeyboard(parts.world()); }

void BuildSound(SceneParts& parts) {
  ApplyStoredVolume(Prefs());
  parts.Put(key::kUISound, BuildUiSoundPlayer(parts.world()));
}

}  // namespace

std::vector<ScenePart> WithModuleParts(std::vector<ScenePart> placed, const std::vector<Module>& modules,
                                       std::string_view before) {
  const auto named = [](std::string_view name) { return [name](const ScenePart& p) { return p.name == name; }; };
  auto at = std::find_if(placed.begin(), placed.end(), named(before)) - placed.begin();
  for (const Module& module : modules) {
    for (const ScenePart& part : module.parts) {
      if (std::any_of(placed.begin(), placed.end(), named(part.name))) continue;
      placed.insert(placed.begin() + at++, part);
    }
  }
  return placed;
}

// What others join to comes first: the flat that everything stands in, the heads-up display
// before the player whose crosshair it carries, and the input routing last, joined to every screen
// before it. A module's part that needs no place of its own (a new app or chore that takes only
// what the parts before the input routing put) is left out here and goes in just before it.
std::vector<ScenePart> GameSceneParts() {
  std::vector<ScenePart> manifest = {
      flat::kFlatPart,
      {"sound", BuildSound, nullptr},
      {"language", BuildLanguage, nullptr},
      {"hud", BuildHud, WireHud},
      kAdvertPart,
      kPlayerPart,
      kNeedsPart,
      kAlertsPart,
      kPausePart,
      phone::kPhonePart,
      kBankPart,
      kClipsPart,
      kDesktopPart,
      kDesktopAppsPart,
      kBrowserPart,
      kDesktopEventsPart,
      kMusicPart,
      kCasinoPart,
      kZuzUrurPart,
      kDadavPart,
      kDarEzidoPart,
      kSelectorPart,
      kSavePart,
      kDirtPart,
      kPaintPart,
      kFridgePart,
      kToiletPart,
      kWashingPart,
      kSleepPart,
      kInputPart,
      {"keyboard", BuildKeyboard, nullptr},
  };
  return WithModuleParts(std::move(manifest), GameModules(), kInputPart.name);
}

void RegisterGameScene() { RegisterSceneOfParts("Game", GameSceneParts()); }

}  // namespace fl
