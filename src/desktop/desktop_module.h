#pragma once
// What the assembly takes from this subsystem. The computer: its desktop and the apps on it.
#include "kit/scene_parts.h"

namespace fl {

class Ui;
class ZudarudPlayer;

void RegisterDesktopClasses();

// Its parts of the game scene.
extern const ScenePart kMusicPart;

// The music service's view on the computer, filled into its app window.
void BuildZudarudDesktopView(Ui view, ZudarudPlayer& player);

}  // namespace fl
