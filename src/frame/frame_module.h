#pragma once
// What the assembly takes from this subsystem. The game frame: the title and loading, the pause screen, the position
// file, the clock and the day lighting.
#include <vector>

#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

class MeshRenderer;
class PrefStore;
class SceneObject;
class TextMesh;
class World;

void RegisterFrameClasses();

// Its parts of the game scene.
extern const ScenePart kPausePart;
extern const ScenePart kSavePart;

class Settings;
class Ui;
// The settings rows and the apply button, filled into `panel` (the pause screen's settings panel,
// the title's settings screen); the apply button's top edge sits at `applyY` below the panel's.
Settings& BuildSettingsPanel(Ui panel, float applyY);
// Where the panels that carry it put the apply button and their back button, and how tall they
// are: within a landscape screen's height, with buttons a thumb can hit.
inline constexpr float kSettingsApplyY = -778;
inline constexpr float kSettingsBackY = -878;
inline constexpr float kSettingsPanelHeight = 1000;

// What of the flat tells the time of day: the alarm clock's digits, the wall clock's hands and the
// window panes that follow day and night.
struct TimeFaces {
  TextMesh* alarmDigits = nullptr;
  SceneObject* minuteHand = nullptr;
  SceneObject* hourHand = nullptr;
  std::vector<MeshRenderer*> windows;
};
// The day over the flat, "DayCycle": the sun, the colours of a day and the clock that turns them
// and moves the faces.
SceneObject& BuildDayCycle(World& world, const TimeFaces& faces);
// The clock's reading on the screens that show the time: the phone's, the desktop's and the sleep
// screen's, from the board.
void ShowTimeOnScreens(SceneParts& parts);

// The launch scene's title on its stage: the character, the camera, the menu, the language
// chooser, the erase question, the settings and the loading screen; the languages' manager goes
// on `languages`, made first.
void BuildTitle(World& world, SceneObject& languages);
// The stored volume, heard from the start of a scene, before anyone opens the settings.
void ApplyStoredVolume(const PrefStore& store);

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module FrameModule();

}  // namespace fl
