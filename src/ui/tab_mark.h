#pragma once
// A tab of a window's tab bar: lit while the page it opens is the one shown, so the player sees
// where they are.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class TabMark : public Component {
 public:
  SceneObject* page = nullptr;
  Color idle{1, 1, 1, 1};
  Color lit{1, 1, 1, 1};

  void LateUpdate() override;
};

}  // namespace fl
