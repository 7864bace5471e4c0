#pragma once
// The screens that hold the player while they are up: the phone, the task screens, the tool
// wheel and the colour picker, the computer's desktop. Each subsystem registers its screens once,
// with what the input routing makes of them; the routing reads this registry to decide what
// escape closes, whether the phone may come up, and what the player's input does meanwhile.
#include <string_view>
#include <vector>

#include "kit/scene_keys.h"

namespace fl {

// What the player is doing, as the routing reads it from the screens that are up.
enum class InputMode { FreePlay, Phone, TaskScreen, Selector, Paused };

struct ModalScreen {
  std::string_view name;     // the routing's name for it, as the driver sets and reads it
  SceneKey key;              // where its part puts it on the scene's board
  std::string_view escape;   // the message escape sends it
  int precedence;            // escape closes the first that is up, lowest first
  InputMode mode;            // what the player is doing while it is up
  bool blocksPhone = false;  // the phone stays away while it is up ("not now")
  // It takes the controller itself, so the phone put away gives the controller back only when
  // none of these is up.
  bool stopsController = false;
  int escapeAlert = -1;  // the alert escape raises as it closes it; -1: none
};

// Registers a screen once, by its name; registering the name again changes nothing.
void RegisterModalScreen(const ModalScreen& screen);
// Every registered screen, lowest precedence first.
const std::vector<ModalScreen>& ModalScreens();
// The registered screen of that name, or nullptr.
const ModalScreen* FindModalScreen(std::string_view name);

}  // namespace fl
