#pragma once
// The flat's time of day: a whole day in 24 real minutes at normal speed. Every frame the clock
// moves on with game time, shows hours and minutes on every clock of the game, turns the hands
// of the wall clock, dresses the windows for day or night and drives the day's light. The time
// is kept under "Clock" every few seconds and when the game scene is left.
#include <string>
#include <vector>

#include "kit/services/game_clock.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace fl {

class Label;
class LightingManager;
class MeshRenderer;
class TextMesh;

class Clock : public Component, public GameClock {
 public:
  static constexpr float REAL_SECONDS_PER_INGAME_DAY = 1440.0f;

  Label* PhoneClock = nullptr;
  Label* PhoneBlockClock = nullptr;
  Label* SleepScreenClock = nullptr;
  Label* DesktopClock = nullptr;
  float hours = 0;
  float minutes = 0;
  float time = 0;
  LightingManager* sun = nullptr;
  TextMesh* alarmClock = nullptr;
  SceneObject* MinutesArrow = nullptr;
  SceneObject* HoursArrow = nullptr;
  std::vector<MeshRenderer*> rends;
  MaterialPtr dayMaterial;
  MaterialPtr nightMaterial;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  // In the background the time of day is kept as on leaving.
  void OnApplicationPause(bool paused) override;

  // "HH:MM" of the current hours and minutes.
  std::string Text() const;
  // Writes the time now, as a task that moved it (a sleep) ends, rather than a few seconds later.
  void Keep() override;

 private:
  void Advance();
  void KeepNowAndThen();
  void ShowTime() const;
  void TurnHands() const;
  void DressWindows() const;

  bool loaded_ = false;  // the stored time has been read, so there is a time worth keeping
  double day_ = 0;       // the time of day, exactly; `time` is its nearest float
  float sinceKept_ = 0;  // real seconds since the time was last written
};

}  // namespace fl
