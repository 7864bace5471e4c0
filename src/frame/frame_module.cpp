// Every component class of the game frame module, in one list for the reflection registry.
#include "frame/frame_module.h"
#include "frame/camera_lerp.h"
#include "frame/clock.h"
#include "frame/launch_control.h"
#include "frame/level_loader.h"
#include "frame/lighting_manager.h"
#include "frame/menu_character_movement.h"
#include "frame/pause/pause.h"
#include "frame/pause/settings.h"
#include "frame/save/delete_saves.h"
#include "frame/save/save_handler.h"
#include "frame/save/save_unit.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterFrameClasses() {
  FL_CLASS(CameraLerp);
  FL_CLASS(Clock);
  FL_CLASS(DeleteSaves);
  FL_CLASS(LaunchControl);
  FL_CLASS(LevelLoader);
  FL_CLASS(LightingManager);
  FL_CLASS(MenuCharacterMovement);
  FL_CLASS(Pause);
  FL_CLASS(SaveHandler);
  FL_CLASS(SaveUnit);
  FL_CLASS(Settings);
}

Module FrameModule() { return {"frame", RegisterFrameClasses, {kPausePart, kSavePart}}; }

}  // namespace fl
