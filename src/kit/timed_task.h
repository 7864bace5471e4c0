#pragma once
// Marks a screen on which the player races a clock or a count (a household task, the hacker's
// attack, the crash, a stream, the clip tap): while one is up, an advert would take the task from
// the player, so its turn is passed over.
#include "platform/core/component.h"

namespace fl {

class World;

class TimedTask : public Component {
 public:
  // Some marked screen is up in the world.
  static bool AnyUp(const World& world);

  // A task done and lingering on screen is no longer one escape can cancel.
  void OnEnable() override { done_ = false; }
  void SetDone() { done_ = true; }
  bool done() const { return done_; }
  // The task of a screen is done; false for a screen with no task mark.
  static bool DoneOn(const SceneObject* screen);
  // Marks the task of a screen done; nothing for a screen with no mark.
  static void MarkDone(SceneObject* screen);

 private:
  bool done_ = false;
};

}  // namespace fl
