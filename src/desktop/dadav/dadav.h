#pragma once
// The game store's sign-in: free, with the login name; once in, the shelves stay open for good.
#include "platform/core/component.h"

namespace fl {

class InputField;

class Dadav : public Component {
 public:
  SceneObject* RegisterScreen = nullptr;
  InputField* field = nullptr;
  SceneObject* ErrorReg = nullptr;
  SceneObject* Loader = nullptr;

  void OnEnable() override;
  void Register();
  void RegisterFieldDown();
};

}  // namespace fl
