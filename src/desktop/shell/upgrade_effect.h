#pragma once
// The flash over the desktop when the computer is upgraded: it pops up, glows for a moment and
// fades away by itself.
#include <cstdint>

#include "platform/core/component.h"

namespace fl {

class UpgradeEffect : public Component {
 public:
  float popSeconds = 0.3f;
  float holdSeconds = 0.9f;
  float fadeSeconds = 0.4f;

  void OnEnable() override;
  void OnDisable() override;
  void Complete();

 private:
  uint64_t pop_ = 0;
  uint64_t fade_ = 0;
};

}  // namespace fl
