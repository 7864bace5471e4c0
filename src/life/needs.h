#pragma once
// The four needs of the player (hunger, toilet, sleep, shower, each 0 to 100 with 100 fully
// satisfied), the mood they add up to, and the experience and level earned by the careers. Every
// real second the needs fall a little; household tasks raise them. Drives the needs panel of the
// heads-up display.
#include <cstdint>
#include <vector>

#include "kit/services/player_stats.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {

class Image;
class Label;
class Sprite;

class Needs : public Component, public Manager<Needs>, public PlayerStats {
 public:
  using Manager<Needs>::Instance;

  Image* hungerFill = nullptr;
  Image* hungerImg = nullptr;
  Image* toiletFill = nullptr;
  Image* toiletImg = nullptr;
  Image* sleepFill = nullptr;
  Image* sleepImg = nullptr;
  Image* showerFill = nullptr;
  Image* showerImg = nullptr;
  float hunger = 100;
  float toilet = 100;
  float sleep = 100;
  float shower = 100;
  Color imageFullColor{1, 1, 1, 1};
  Color imageLowColor{1, 1, 1, 0.25f};
  SceneObject* SleepyScreen = nullptr;
  SceneObject* DirtinessScreen = nullptr;
  SceneObject* HungryScreen = nullptr;
  SceneObject* PeeScreen = nullptr;
  float Positive = 0;
  Image* positiveImg = nullptr;
  std::vector<Sprite*> positiveSprites;  // 0 good, 1 middling, 2 bad
  int LEVEL = 0;
  int Exp = 0;
  Label* LevelText = nullptr;
  Image* ExpImage = nullptr;

  void Start() override;
  void OnDisable() override;
  // In the background the needs are kept as on leaving.
  void OnApplicationPause(bool paused) override;

  void ReduceHunger(float _hunger);
  void ReduceToilet(float _toilet);
  void ReduceSleep(float _sleep);
  void ReduceShower(float _shower);
  void TakeHunger(float _hunger);
  void TakeToilet(float _toilet);
  void TakeSleep(float _sleep);
  void TakeShower(float _shower);
  void PositiveUpdate();
  void LevelUpdate();
  void SetExp(int _value) override;
  float Mood() const override { return Positive; }
  int Experience() const override { return Exp; }
  int Level() const override { return LEVEL; }
  std::array<float, 4> NeedLevels() const override { return {hunger, toilet, sleep, shower}; }
  // One pass a real second, whatever the time scale: paused or asleep, the body keeps going.
  Routine Tick();

 private:
  struct Slot {
    float Needs::*value;
    Image* Needs::*fill;
    Image* Needs::*icon;
    SceneObject* Needs::*overlay;
    int index;
  };
  static const Slot kHunger, kToilet, kSleep, kShower;

  // Returns false when the need was already at zero (and shows the zero state instead).
  bool Lower(const Slot& need, float amount);
  void Raise(const Slot& need, float amount);
  void ShowZero(const Slot& need);
  void FlashIcon(const Slot& need);
  void SetFill(Image* Needs::*bar, float value) const;
  void ShowFace(size_t face) const;
  void LoadStored();
  void Keep() const;
  void KeepAfterTask() const;

  // The running flash of each need's icon: dim, then bright again.
  uint64_t flash_[4][2] = {};
  bool loaded_ = false;  // the stored needs have been read, so passes may write them
};

}  // namespace fl
