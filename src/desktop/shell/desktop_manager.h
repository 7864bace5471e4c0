#pragma once
// The computer's level: bought one step at a time with money, kept across runs, and shown by the
// model standing on the desk.
#include <vector>

#include "platform/core/world.h"

namespace fl {

class AudioClip;

// Something on screen that states the computer's level or what depends on it (a price, a lock):
// the manager has it write that again when the level changes.
class ComputerLevelListener {
 public:
  virtual ~ComputerLevelListener() = default;
  virtual void OnComputerLevelChanged() = 0;
};

class DesktopManager : public Component, public Manager<DesktopManager> {
 public:
  int DesktopLevel = 1;
  std::vector<float> DesktopUpgradeCosts;  // [L]: from level L to L + 1; the last level is size - 1
  SceneObject* UpgradeEffect = nullptr;
  AudioClip* UpgradeClip = nullptr;
  std::vector<SceneObject*> LevelDesktopsObjects;  // the model of each level

  void Awake() override;
  void Upgrade();
  int HighestLevel() const { return static_cast<int>(DesktopUpgradeCosts.size()) - 1; }
  // What the next step costs from a level; the last price stands for the highest level.
  float CostAt(int level) const;

 private:
  void ShowModel() const;
};

}  // namespace fl
