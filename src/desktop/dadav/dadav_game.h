#pragma once
// One game on the store's shelf. Its buy button's object is named after the game: that name is
// the key that marks it owned for good, and the name of the stream category it opens.
#include "desktop/shell/desktop_manager.h"
#include "platform/core/component.h"

namespace fl {

class Button;

class DadavGame : public Component, public ComputerLevelListener {
 public:
  int DesktopLevelRequired = 1;
  SceneObject* LevelLocked = nullptr;
  SceneObject* Owned = nullptr;
  float Cost = 0;

  void OnEnable() override;
  void OnComputerLevelChanged() override { ShowLock(); }
  void BuyNow();

 private:
  Button* BuyButton() const;
  bool LevelTooLow() const;
  void ShowOwned() const;
  // The lock stands on a game that is not owned and needs a better computer.
  void ShowLock() const;
};

}  // namespace fl
