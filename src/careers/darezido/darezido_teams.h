#pragma once
// The rival teams page of a partner: one page per rival, one shown at a time.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class DarEzidoTeams : public Component {
 public:
  std::vector<SceneObject*> TeamPages;

  void OnEnable() override { OpenPage(0); }
  void OpenPage(int _id);
};

}  // namespace fl
