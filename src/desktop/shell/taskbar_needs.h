#pragma once
// The four needs on the desktop's task bar: the heads-up display is behind the desktop while the
// player sits there, and hunger must still be watched through a stream.
#include <array>

#include "platform/core/component.h"

namespace fl {

class Image;

class TaskbarNeeds : public Component {
 public:
  std::array<Image*, 4> bars{};  // hunger, toilet, sleep, shower: each filled to its need

  void Update() override;
};

}  // namespace fl
