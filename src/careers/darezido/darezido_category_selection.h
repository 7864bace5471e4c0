#pragma once
// The streaming platform's window: its pages, one shown at a time, and the sign-in that covers
// them until the player has registered with the login name.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class InputField;

class DarEzidoCategorySelection : public Component {
 public:
  static constexpr float kLineSeconds = 0.3f;

  std::vector<SceneObject*> Pages;
  SceneObject* RegisterScreen = nullptr;
  InputField* field = nullptr;
  SceneObject* ErrorReg = nullptr;
  SceneObject* Loader = nullptr;
  SceneObject* Line1 = nullptr;
  SceneObject* Line2 = nullptr;

  void OnEnable() override;
  void OpenPage(int _id);
  void Register();
  void RegisterFieldDown();
  void EnterButton();
  void ExitButton();

 private:
  void ScaleLines(float x);
};

}  // namespace fl
