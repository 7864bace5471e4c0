#pragma once
// The interface's per-world state: pointers, keyboard focus, queued input and the layout the
// current events use.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/input_field.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {

struct PointerState {
  Vec2 position{0, 0};
  bool present = false;  // the mouse is over the window (touches: while down)
  bool down = false;
  bool dragging = false;
  bool clickEligible = false;
  bool upSent = false;
  bool pressedOnUi = false;
  Vec2 pressPosition{0, 0};
  SceneObject* hovered = nullptr;
  SceneObject* pressed = nullptr;
  SceneObject* dragTarget = nullptr;
};

struct UiInput {
  enum class Kind { Move, Down, Up, Leave, Wheel, Text, Key };
  Kind kind = Kind::Move;
  int pointer = 0;
  Vec2 position{0, 0};
  float steps = 0;
  std::string text;
  EditKey key = EditKey::Submit;
};

struct VirtualPointerState {
  VirtualPointerSource source;
  bool on = false;
  bool placed = false;          // it has a place since it was switched on
  bool down = false;            // it holds a press
  bool waitForRelease = false;  // a press held when it switched on is not its own
  bool shown = false;
  Vec2 position{0, 0};
};

struct UiState {
  bool installed = false;
  std::vector<UiInput> queue;
  std::map<int, PointerState> pointers;
  std::map<int64_t, int> fingers;  // platform finger ids to pointer ids
  InputField* focused = nullptr;
  std::vector<const SceneObject*> focusKeepers;  // presses within these leave the focus alone
  UiFrame frame;
  uint64_t frameStamp = UINT64_MAX;
  // The layout in frame is the one the last frame was drawn with, and nothing outside the frame
  // has touched the interface since; objectsFreed was the world's count then.
  bool drawnLayoutCurrent = false;
  uint64_t drawnFreed = 0;
  int dispatching = 0;  // while events are handed out, the layout in frame stays put
  VirtualPointerState virtualPointer;
};

UiState& UiStateOf(World& world);
// A press on target (nullptr: on nothing) ends the edit of the focused field.
bool PressTakesFocusFrom(const UiState& state, const InputField& field, const SceneObject* target);

// Keeps the layout fixed while events are handed out from it.
class DispatchScope {
 public:
  explicit DispatchScope(UiState& state) : state_(state) { ++state_.dispatching; }
  ~DispatchScope() { --state_.dispatching; }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  UiState& state_;
};

}  // namespace fl
