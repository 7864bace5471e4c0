#pragma once
// The pause screen as the input routing sees it: shown and put away by escape, and whether its
// loading screen is up, the scene on its way out. The frame's pause provides it.
#include "platform/core/component.h"

namespace fl {

class PauseMenu : public Component {
 public:
  virtual void Paused() = 0;
  virtual void UnPause() = 0;
  // Whether the loading screen is up.
  virtual bool Loading() const = 0;
};

}  // namespace fl
