#pragma once
// Shows a set of objects whenever its own object is shown and hides them whenever it is hidden:
// for the parts of a screen that are drawn in a layer of their own, above other screens.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class ShownTogether : public Component {
 public:
  std::vector<SceneObject*> companions;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fl
