#pragma once
// One cell of the fridge: it holds one food or none, shows that food's picture, and is eaten by a
// tap. What it holds is kept under its own object name, the empty text for a free cell.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/foods.h"
#include "platform/core/component.h"

namespace fl {

class AudioClip;

class Food : public Component {
 public:
  std::vector<SceneObject*> image;  // one picture per food, each named after its food
  std::string foodName;             // empty: the cell is free
  AudioClip* eatClip = nullptr;
  AudioClip* drinkingClip = nullptr;

  // Eating is refused from this hunger on.
  static constexpr float kFullUp = 99;
  static constexpr float kSoundPitch = 1.1f;
  static constexpr float kSoundVolume = 2;

  void LoadFood();
  void SaveFood();
  void SelectFood(std::string _FoodName);
  void RemoveFood();
  void TakeHunger(std::string _food);

  // A food's row of the food table: what it raises hunger by, whether it is drunk, its price.
  using Kind = FoodRow;
  // None for a name that is no food.
  static std::optional<Kind> KindOf(std::string_view name);
  static std::span<const Kind> Kinds();

 private:
  void HidePictures() const;
};

}  // namespace fl
