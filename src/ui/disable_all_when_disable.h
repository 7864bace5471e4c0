#pragma once
// Hides a set of objects whenever its own object is hidden, so they stay hidden when it is
// shown again.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class DisableAllWhenDisable : public Component {
 public:
  std::vector<SceneObject*> DisbaleObjects;

  void OnDisable() override;
};

}  // namespace fl
