#pragma once
// The two things that can happen instead of an app opening: the computer crashes to a blue
// screen, or a hacker breaks in. Each opening of an app window rolls for them.
#include "platform/core/world.h"

namespace fl {

class Random;

enum class DesktopEvent { kNone, kHack, kBlueScreen };

// One roll: a hack 1 time in 50 at every level; otherwise a crash 1 time in 11 at level 1, in 25
// at level 2 and in 75 at any other level.
DesktopEvent RollDesktopEvent(Random& random, int computerLevel);

class DesktopEvents : public Component, public Manager<DesktopEvents> {
 public:
  static constexpr int kHackDraws = 50;
  static constexpr int kHackDraw = 15;
  static constexpr int kCrashDraw = 10;

  SceneObject* BlueScreen = nullptr;
  SceneObject* HackScreen = nullptr;

  void BlueScreenEvent();
  void HackEvent();
};

// Rolls for an event as an app opens and, when one comes, shows it: true when the app must stay
// closed. The computer's level comes from the live computer.
bool DesktopEventInstead(World& world);

}  // namespace fl
