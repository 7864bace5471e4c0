#pragma once
// One cell of the fridge: it holds one food or none, shows that food's picture, and is eaten by a
// tap. What it holds is kept under its own object name, the empty text for a free cell.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

  // What a food raises hunger by, and whether it is drunk; none for a name that is no food.
  struct Kind {
    std::string_view name;
    float hunger;
    bool drink;
    float price;  // dollars on the market: a meal for a few, a drink or a snack for one
  };
  static std::optional<Kind> KindOf(std::string_view name);
  static std::span<const Kind> Kinds();

 private:
  void HidePictures() const;
};

}  // namespace fl
