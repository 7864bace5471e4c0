#pragma once
// What the assembly takes from this subsystem. The game frame: the title and loading, the pause screen, the position
// file, the clock and the day lighting.
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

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

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module FrameModule();

}  // namespace fl
