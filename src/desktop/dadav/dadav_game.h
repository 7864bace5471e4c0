#pragma once
// One game on the store's shelf. Its buy button's object is named after the game: that name is
// the key that marks it owned for good, and the name of the stream category it opens.
#include "platform/core/component.h"

namespace fl {

class Button;

class DadavGame : public Component {
 public:
  int DesktopLevelRequired = 1;
  SceneObject* LevelLocked = nullptr;
  SceneObject* Owned = nullptr;
  float Cost = 0;

  void OnEnable() override;
  void BuyNow();

 private:
  Button* BuyButton() const;
  bool LevelTooLow() const;
  void ShowOwned() const;
};

}  // namespace fl
