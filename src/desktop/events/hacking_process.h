#pragma once
// The hacker attack: a short launch, then ten seconds to press the counter. Exactly fifty presses
// block the attack; any other count lets the hacker take a share of the money. The result stays
// up for five seconds and the screen closes itself. All on real time. An attack starts only when
// an app opening calls it up (`Begin`): the screen coming back with the desktop starts none.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class AudioClip;
class Label;
class SceneObject;

class HackingProcess : public Component {
 public:
  static constexpr int kBlockingClicks = 50;
  static constexpr int kSeconds = 10;

  SceneObject* StartPart1 = nullptr;
  SceneObject* StartPart2 = nullptr;
  SceneObject* Part3Results = nullptr;
  int Clicks = 0;
  Label* ClicksText = nullptr;
  int Time = kSeconds;
  std::vector<Label*> TimeText;
  AudioClip* LaunchClip = nullptr;
  AudioClip* EndClip = nullptr;
  SceneObject* HackerSuccess = nullptr;
  SceneObject* HackerFailure = nullptr;

  // Opens the screen on a fresh attack.
  void Begin();
  void Click();
  Routine Launching();
  Routine Timer();
  void SetSuccessHack();
  void SetFailureHack();

 private:
  void ShowClicks() const;
  void ShowTime() const;
  void ShowResult(bool hackerWon) const;
};

}  // namespace fl
