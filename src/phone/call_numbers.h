#pragma once
// The dial pad's press effect: a highlight that pops up over the key just pressed.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace fl {

class CallNumbers : public Component {
 public:
  SceneObject* ClickEffect = nullptr;
  std::vector<SceneObject*> numPositions;  // one per key, by the key's number

  static constexpr float kPopSeconds = 0.15f;

  void ClickNumber(int _num);

 private:
  void MoveEffectTo(const SceneObject& key) const;

  uint64_t pop_ = 0;
};

}  // namespace fl
