#pragma once
// The video channel at work: a video named by the player takes ten seconds of game time to make
// and comes out with its views; every minute of real time the channel gains subscribers and
// revenue by its number of videos, and the revenue goes to the bank once it reaches 100 dollars.
// The manager stays active for the whole game, with the window open or not.
#include <string>

#include "platform/core/component.h"

namespace fl {

class InputField;
class Slider;
class ZuzUrur;
class ZuzUrurContent;

class ZuzUrurManager : public Component {
 public:
  static constexpr float kMakingSeconds = 10;
  static constexpr float kGrowthSeconds = 60;  // real time
  static constexpr float kPayoutRevenue = 100;

  ZuzUrurContent* content = nullptr;
  ZuzUrur* zuzurur = nullptr;
  SceneObject* EmptyScreen = nullptr;
  SceneObject* CreatindScreen = nullptr;
  float CreatingTime = 0;
  Slider* TimerSlider = nullptr;
  InputField* _VideoNameField = nullptr;
  std::string VideoName;
  SceneObject* NameError = nullptr;  // shown when the publish button finds no name

  void Start() override;

  void CreateVideo();
  void NameFieldDown();
  Routine StartCreatingProcess();
  Routine Tick();
  void AddSubs();
  void AddViews(int _view);
  void AddRevenue();

 private:
  int NewVideoViews();
  bool making_ = false;
};

}  // namespace fl
