#pragma once
// A household task in the flat: using it brings up its screen (the fridge, the toilet, the
// shower, the bed). The screen closes itself.
#include "platform/core/component.h"

namespace fl {

class ActionProcess : public Component {
 public:
  SceneObject* ActivateObject = nullptr;

  void Action();
};

}  // namespace fl
