#pragma once
// The video platform's window: its pages, one shown at a time, and its sign-in with the login
// name, which lets the player in for good.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class InputField;

class ZuzUrur : public Component {
 public:
  SceneObject* RegisterScreen = nullptr;
  InputField* field = nullptr;
  SceneObject* ErrorReg = nullptr;
  SceneObject* Loader = nullptr;
  std::vector<SceneObject*> Pages;  // the videos, the new video, the statistics

  void OnEnable() override;
  void OpenPage(int _id);
  void Register();
  void RegisterFieldDown();
};

}  // namespace fl
