#pragma once
// The music service's sign-in: the login name, then 9.99 dollars, and the player is in for good;
// the service's icon then shows on the phone too.
#include "platform/core/component.h"

namespace fl {

class InputField;

class ZudarudRegistration : public Component {
 public:
  static constexpr float kPrice = 9.99f;

  SceneObject* RegisterScreen = nullptr;
  InputField* field = nullptr;
  SceneObject* ErrorReg = nullptr;
  SceneObject* Loader = nullptr;

  void OnEnable() override;
  void RegisterWithMoney();
  void RegisterFieldDown();
};

}  // namespace fl
