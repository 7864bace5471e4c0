#pragma once
// Switches its object off when told "Disable".
#include "platform/core/component.h"

namespace fl {

class DisableByMessage : public Component {
 public:
  void Disable();
};

}  // namespace fl
