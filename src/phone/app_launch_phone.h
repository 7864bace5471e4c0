#pragma once
// An app icon on the phone's home screen: a tap opens the app's screen inside the phone.
#include "platform/core/component.h"

namespace fl {

class AppLaunchPhone : public Component {
 public:
  SceneObject* AppScreen = nullptr;

  void AppOpen();
};

}  // namespace fl
