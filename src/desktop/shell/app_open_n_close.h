#pragma once
// A desktop launcher icon: opening its app window first rolls for a crash or a hacker; if none
// comes, the window pops open under its loading overlay. Its close button shrinks it away.
#include <cstdint>

#include "platform/core/component.h"

namespace fl {

class SceneObject;

class AppOpenNClose : public Component {
 public:
  static constexpr float kPopSeconds = 0.06f;

  SceneObject* App = nullptr;
  SceneObject* Loader = nullptr;  // carries the AppLaunchLoader

  void AppOpen();
  void AppClose();
  void OnCompleteClosing();

 private:
  void Replace(uint64_t tween);
  uint64_t tween_ = 0;
};

}  // namespace fl
