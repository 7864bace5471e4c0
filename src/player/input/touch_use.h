#pragma once
// Using things by touch. While touch is the input last used and the crosshair lights something
// to use, a use button by the right thumb says what the player would do to it (open, sit,
// switch, wash...) and a tap on it uses it, as the action key does; a tap on the thing itself,
// on the looking field, does the same.
#include "platform/core/component.h"

namespace fl {

class Controller;
class FixedTouchField;
class InputManager;
class Label;
struct LocalText;

class TouchUse : public Component {
 public:
  SceneObject* UseButton = nullptr;
  Label* UseText = nullptr;
  Controller* controller = nullptr;
  InputManager* inputs = nullptr;
  FixedTouchField* TouchField = nullptr;

  void Use();
  void Update() override;

  // What the player would do to the object, in both languages.
  const LocalText& VerbFor(const SceneObject& object) const;

 private:
  // The object the crosshair lights, or nullptr.
  SceneObject* Aimed() const;
  bool TapHits(const SceneObject& aimed, const Vec2& canvasPoint) const;
};

}  // namespace fl
