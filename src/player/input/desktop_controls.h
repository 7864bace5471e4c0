#pragma once
// What a desktop player walks and looks with besides the on-screen controls: the keyboard's
// "Move" of the action map or a game controller's left stick walk; the mouse (held by the game
// while playing, let go while a screen or the pause is up) or the right stick look. A game
// controller's buttons jump, use, run, open the tool wheel and pause.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class InputActionAsset;

class DesktopControls : public Component {
 public:
  DesktopControls();
  ~DesktopControls() override;

  float mouseDragScale = 0.08f;  // drag pixels per unit of mouse movement
  float stickTurnRate = 420;     // drag pixels per second at full right stick
  bool holdMouse = true;         // take the mouse while playing (a window only)

  // The walking stick of the keyboard or the left stick, whichever is pushed further; -1..1.
  Vec2 Walk() const;
  // The look drag of this frame in touch-field pixels: the mouse's movement while it is held,
  // and the right stick.
  Vec2 LookDrag() const;
  // Nothing but the flat is in front of the player: no screen, selector, phone or pause is up.
  static bool FreePlay();

  const InputActionAsset* actions() const { return actions_.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ListenToButtons();

  std::unique_ptr<InputActionAsset> actions_;
};

}  // namespace fl
