#pragma once
// On a loading screen: a moment after it is shown, the named scene loads in the background and
// replaces the current one.
#include <string>

#include "platform/core/component.h"

namespace fl {

class LevelLoader : public Component {
 public:
  std::string LevelName;

  void OnEnable() override;

 private:
  Routine Load();
};

}  // namespace fl
