#pragma once
// Hides the message list for a moment right after it is shown and brings it back, so the list
// is laid out afresh around texts that changed while it was away.
#include "platform/core/component.h"

namespace fl {

class MessageTextUpdate : public Component {
 public:
  SceneObject* scrollContent = nullptr;

  static constexpr double kBlinkSeconds = 0.05;  // real time

  void OnEnable() override;
  Routine Refresh();
};

}  // namespace fl
