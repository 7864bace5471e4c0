#pragma once
// A store tile answering the pointer: its highlight fills and its cover grows while the pointer
// is on it, and both settle back (the cover a little above its first size) when it leaves.
#include "platform/core/component.h"

namespace fl {

class Image;

class DadavButton : public Component {
 public:
  static constexpr float kHoverSeconds = 0.15f;
  static constexpr float kHoverScale = 1.25f;
  static constexpr float kRestScale = 1.1f;

  Image* img = nullptr;
  SceneObject* main = nullptr;

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  void Settle(float fill, float scale);
};

}  // namespace fl
