#pragma once
// The card the player handles during a stream. It lies face down while the required smileys are
// shown; a click flips it and puts them away. Then each card is swiped to the green or the red
// side: by a click on the side, by dragging the card (mouse or touch), or by the arrow keys or a
// controller's stick. At most one swipe a second; a swiped card flies off, is judged, and a
// fresh one pops up face up. The card leans towards a side while the pointer rests on it.
#include <string>

#include "platform/core/tween.h"
#include "platform/core/world.h"

namespace fl {

class AudioClip;
class DarEzidoStreamingProcess;

class CardSelected : public Component {
 public:
  static constexpr double kSwipeGuardSeconds = 1;
  static constexpr float kFlyTo = 500;
  static constexpr float kTiltSeconds = 0.15f;
  static constexpr float kSwipeSeconds = 0.3f;
  // How far a dragged card must be pulled, and how far a stick or the keys must be pushed, to swipe.
  static constexpr float kDragToSwipe = 150;
  static constexpr float kPushToSwipe = 0.5f;

  SceneObject* RequireImageScreen = nullptr;
  DarEzidoStreamingProcess* process = nullptr;
  SceneObject* cardRect = nullptr;
  SceneObject* StartPosition = nullptr;
  SceneObject* GreenSide = nullptr;
  SceneObject* RedSide = nullptr;
  Ease inType = Ease::InBack;
  Ease outType = Ease::OutBack;
  SceneObject* CardBlocked = nullptr;
  AudioClip* EnterClip = nullptr;
  AudioClip* RotateClip = nullptr;
  bool isMoving = false;
  bool MoveRated = false;
  std::string Side;

  void OnEnable() override;
  void Update() override;

  void PointerEnter(float _value);
  void PointerExit();
  void CardOpen();
  void MoveCard(std::string _side);
  void OpenStart();
  void OpenStop();
  void CompleteMove();
  Routine MoveDelayed();

  // A drag of the card: it follows the pointer sideways, and swipes when let go far enough out.
  void DragBy(float dx);
  void DragEnd();

 private:
  bool FaceUp() const;
  float CardX() const;
  float push_ = 0;  // the keys' or stick's push in the last frame
};

}  // namespace fl
