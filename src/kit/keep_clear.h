#pragma once
// Marks an element the notices must leave clear while it is up: a window's title bar, whose
// close button a notice would otherwise lie over.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class KeepClear : public Component {
 public:
  ~KeepClear() override;
  void OnEnable() override;
  void OnDisable() override;

  // The marked elements that are up, of every world, in the order they were made.
  static const std::vector<KeepClear*>& Enabled();
};

}  // namespace fl
