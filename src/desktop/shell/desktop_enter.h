#pragma once
// The computer on the desk: using it takes a seat in front of the monitor. The first-person view
// gives way to a fixed view of the screen, the controller stops and the desktop opens.
#include "platform/core/component.h"

namespace fl {

class PlayerBody;
class SceneObject;

class DesktopEnter : public Component {
 public:
  PlayerBody* controller = nullptr;
  SceneObject* DesktopScreen = nullptr;  // carries the DesktopSystem
  SceneObject* PlayerCamera = nullptr;
  SceneObject* DesktopCamera = nullptr;

  void Action();  // also the object message "Action"
  void Enter();
  void Exit();
  // The player sits at the computer.
  bool Seated() const;
  // Whether the seat's view draws the room: not while the desktop fills the whole screen.
  void DrawRoom(bool drawn);
};

}  // namespace fl
