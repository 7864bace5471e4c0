#pragma once
// The fridge's size: three models of 6, 12 and 24 cells, the second for 250 dollars and the third
// for 500. The level shows in the flat (exactly one model stands there) and on the fridge screen
// (its marks, its cell slots and the price of the next size); it is kept under "FridgeLevel".
#include <array>
#include <vector>

#include "kit/pref_keys.h"
#include "platform/core/component.h"

namespace fl {

class FridgeLevels : public Component {
 public:
  int FridgeLevel = 0;
  int MaxFoodCount = 6;
  std::vector<SceneObject*> level_lines;    // the level marks, lowest first
  std::vector<SceneObject*> level_blocks;   // the cell slots on the screen, in filling order
  std::vector<SceneObject*> fridgeObjects;  // the model in the flat for each level
  SceneObject* f250 = nullptr;
  SceneObject* f500 = nullptr;

  static constexpr int kTopLevel = keys::kHighestFridgeLevel;
  static constexpr std::array<int, kTopLevel + 1> kCapacity = {6, 12, 24};
  // What the next size costs, from each level below the top.
  static constexpr std::array<float, kTopLevel> kUpgradeCost = {250, 500};

  void Start() override;

  void UpgradeLevel();
  void LevelCheck();

 private:
  void ReadStoredLevel();
};

}  // namespace fl
