#pragma once
// The desktop screen: it grows open when the player sits down and shrinks away when they stand
// up, closing every app window at once.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class DesktopEnter;
class SceneObject;

class DesktopSystem : public Component {
 public:
  static constexpr float kOpenSeconds = 0.2f;

  Ease inType = Ease::OutCubic;
  Ease outType = Ease::InQuad;
  DesktopEnter* enter = nullptr;
  std::vector<SceneObject*> DesktopApplications;  // every app window

  void OnEnable() override;
  // Grows the screen from the scale it was left at.
  void Open();
  void Disable();  // also the object message "Disable"
  void CompleteDisable();

 private:
  void Replace(uint64_t tween);
  uint64_t tween_ = 0;
};

}  // namespace fl
