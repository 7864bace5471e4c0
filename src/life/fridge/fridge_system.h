#pragma once
// What the fridge holds: its cells in filling order, the count of filled ones against the
// capacity of its size, and the purchase that puts a food from the market into the first free cell.
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace fl {

class Food;
class FridgeLevels;
class Label;

class FridgeSystem : public Component, public Manager<FridgeSystem> {
 public:
  int FoodCount = 0;
  Label* FoodCountText = nullptr;
  FridgeLevels* fridgeLevel = nullptr;
  std::vector<Food*> FoodCells;  // at least as many as the largest fridge holds

  void Start() override;

  void AddFoodToFridge(float _price, std::string _name);
  void CheckCurrentFoodCount();

 private:
  int Capacity() const;
  Food* FirstFreeCell() const;
};

}  // namespace fl
