#pragma once
// What a subsystem hands the assembly, in one descriptor per folder: its component classes, its
// parts of the game scene (which the scene's manifest places), its driver commands, and the hooks
// that register what others read before anything is built (its modal screens, its adverts).
#include <vector>

#include "kit/scene_parts.h"

namespace fl {

struct Module {
  const char* name;
  void (*classes)() = nullptr;   // the class list: one FL_CLASS line per component class
  std::vector<ScenePart> parts;  // its parts of the game scene
  void (*commands)() = nullptr;  // adds its driver commands
  void (*hooks)() = nullptr;     // registers its modal screens, providers and the like
};

}  // namespace fl
