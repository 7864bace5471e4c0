/*
 * Collects pointer, wheel, text and key input in a per-world queue and turns it into component
 * events once a frame. ProcessUiInput, registered by InstallUi for the pointer phase, makes sure
 * the layout is current, forgets objects that are gone from it, then runs the queue in order
 * through a Dispatcher. The Dispatcher hit-tests against that one layout and climbs from the hit
 * element to the object that handles it. UiState carries the layout, pointer records and focused
 * field between these steps, and drawing shares the same layout so that it need not be computed
 * twice. Layouts are not redone while events are being dispatched, so node pointers held there
 * stay valid.
 */
#include "platform/ui/ui_events.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/render/ui_pass.h"
#include "platform/render/world_slot.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen_keyboard.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_state.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {
namespace {

constexpr float kDragThresholdPixels = 8;

// A Graphic can be hit but does not count as a handler, so a press on a plain image is passed up
// to the button or list around it.
bool Handles(const Component& c) {
  return c.isActiveAndEnabled() && c.TakesPointer() && !dynamic_cast<const Graphic*>(&c);
}

bool HandlesAny(const SceneObject& o) {
  for (const auto& c : o.components()) {
    if (!c->destroyed() && Handles(*c)) return true;
  }
  return false;
}

template <class T>
bool HasEnabled(const SceneObject& o) {
  const T* t = o.GetComponent<T>();
  return t && t->isActiveAndEnabled();
}

const UiNode* NodeOf(const UiFrame& frame, const SceneObject* o) { return o ? frame.Find(o) : nullptr; }

// Drags go to the pressed element if it drags itself (a slider, a list); inside a list they move
// the list instead.
SceneObject* DragTargetFor(const UiFrame& frame, SceneObject& pressed) {
  if (HasEnabled<Slider>(pressed) || HasEnabled<ScrollRect>(pressed)) return &pressed;
  // Starts at the parent, as the pressed object was checked above, and stops at the nearest list,
  // so with nested lists the inner one moves. A negative parent index marks a root.
  for (const UiNode* n = NodeOf(frame, &pressed); n && n->parent >= 0;) {
    n = &frame.nodes[static_cast<size_t>(n->parent)];
    if (HasEnabled<ScrollRect>(*n->object)) return n->object;
  }
  return &pressed;
}

// The wheel goes to the nearest enabled list at or above the topmost element under the point; a
// list hidden behind an unrelated element gets nothing.
ScrollRect* ListAt(const UiFrame& frame, const Vec2& p) {
  const UiNode* n = frame.HitTest(p);
  while (n) {
    if (auto* s = n->object->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    n = n->parent >= 0 ? &frame.nodes[static_cast<size_t>(n->parent)] : nullptr;
  }
  return nullptr;
}

// Null only when nothing is hit, because HandlerOf falls back to the hit object itself.
SceneObject* TargetAt(const UiFrame& frame, const Vec2& p) {
  const UiNode* hit = frame.HitTest(p);
  return hit ? HandlerOf(frame, *hit->object) : nullptr;
}

PointerEvent EventFor(int id, const PointerState& s, const Vec2& delta) { return {s.position, delta, id}; }

void Send(SceneObject* o, PointerKind kind, const PointerEvent& e) {
  if (o) SendPointerEvent(*o, kind, e);
}

// Exit goes out before Enter, and the record changes between the two. Either side may be null, and
// an unchanged target sends nothing.
void SetHover(PointerState& s, SceneObject* now, const PointerEvent& e) {
  if (now == s.hovered) return;
  Send(s.hovered, PointerKind::Exit, e);
  s.hovered = now;
  Send(now, PointerKind::Enter, e);
}

// Works through the input of one frame against a single layout, which the caller must keep from
// changing by holding a DispatchScope. Pointer 0 is the mouse, whose record persists; the record
// of any other pointer is erased on release.
class Dispatcher {
 public:
  explicit Dispatcher(UiState& state) : state_(state), frame_(state.frame) {}

  void Run(const UiInput& in) {
    switch (in.kind) {
      case UiInput::Kind::Move: Move(in.pointer, in.position); break;
      case UiInput::Kind::Down: Down(in.pointer, in.position); break;
      case UiInput::Kind::Up: Up(in.pointer, in.position); break;
      case UiInput::Kind::Leave: Leave(in.pointer); break;
      case UiInput::Kind::Wheel:
        if (ScrollRect* list = ListAt(frame_, in.position)) list->Scroll(in.steps);
        break;
      case UiInput::Kind::Text:
        // Goes to the field focused at this point in the queue, so an earlier press in the same
        // frame can already have taken the focus away. Without a focused field the text is
        // dropped.
        if (state_.focused) state_.focused->Insert(in.text);
        break;
      case UiInput::Kind::Key:
        if (state_.focused) state_.focused->Press(in.key);
        break;
    }
  }

  // Runs after the queue, so the mouse gets Enter and Exit even when it rests and an element moves
  // beneath it. Several moves in one frame give at most one change of hover.
  void Hover() {
    PointerState& mouse = state_.pointers[0];
    if (!mouse.present) return;
    SetHover(mouse, TargetAt(frame_, mouse.position), EventFor(0, mouse, {0, 0}));
  }

 private:
  void Move(int id, const Vec2& p) {
    PointerState& s = state_.pointers[id];
    const Vec2 delta = p - s.position;
    s.position = p;
    if (id == 0) s.present = true;
    // The position is stored even without a press. A new pointer's first delta has no real
    // starting point, but it ends here unsent because nothing is pressed yet.
    if (!s.down || !s.pressed) return;
    const PointerEvent e = EventFor(id, s, delta);
    // Distance is measured from the press in canvas units and scaled to pixels: at 2 pixels per
    // unit, 3 units make 6 and do nothing, while 4 units make 8 and start the drag. Once started,
    // moving back inside the threshold does not end it.
    if (!s.dragging && glm::length(p - s.pressPosition) * frame_.scale.pixelsPerUnit >= kDragThresholdPixels) {
      s.dragging = true;
      s.dragTarget = DragTargetFor(frame_, *s.pressed);
      Send(s.dragTarget, PointerKind::BeginDrag, e);
      if (s.dragTarget != s.pressed) {
        // The list took the drag: the press under it is over, with no click.
        Send(s.pressed, PointerKind::Up, e);
        s.upSent = true;
        s.clickEligible = false;
      }
    }
    // The move that starts the drag also sends Drag. Its delta covers this step only, not the
    // whole distance since the press.
    if (s.dragging) Send(s.dragTarget, PointerKind::Drag, e);
  }

  // A press or release where the pointer is not yet counts as a move there first.
  void MoveIfAway(int id, const Vec2& p) {
    auto it = state_.pointers.find(id);
    // A mouse that has left needs the move even at an unchanged position, since Move is what marks
    // it present again.
    if (it == state_.pointers.end() || it->second.position != p || (id == 0 && !it->second.present)) Move(id, p);
  }

  void Down(int id, const Vec2& p) {
    MoveIfAway(id, p);
    PointerState& s = state_.pointers[id];
    const UiNode* hit = frame_.HitTest(p);
    SceneObject* target = hit ? HandlerOf(frame_, *hit->object) : nullptr;
    // Done before Down is sent, so the old field has ended its edit by the time the new target
    // reacts.
    if (InputField* field = state_.focused; field && PressTakesFocusFrom(state_, *field, target)) {
      field->DeactivateInputField();
    }
    const PointerEvent e = EventFor(id, s, {0, 0});
    // Other pointers hover only while they touch, from here until Up. The mouse's hover is left to
    // Hover at the end of the pass.
    if (id != 0) SetHover(s, target, e);
    s.down = true;
    s.dragging = false;
    s.upSent = false;
    s.clickEligible = target != nullptr;
    s.pressedOnUi = hit != nullptr;
    s.pressPosition = p;
    s.pressed = target;
    s.dragTarget = nullptr;
    // Sent last, with the record complete, so a handler that asks PointerOverUi already sees this
    // press.
    Send(target, PointerKind::Down, e);
  }

  // Sends Up, then Click, then EndDrag. A click needs the release to land on the same handler as
  // the press and no list to have taken the drag; an element that dragged itself, such as a
  // slider, can still be clicked.
  void Up(int id, const Vec2& p) {
    MoveIfAway(id, p);
    PointerState& s = state_.pointers[id];
    const PointerEvent e = EventFor(id, s, {0, 0});
    SceneObject* pressed = s.pressed;
    if (pressed && !s.upSent) Send(pressed, PointerKind::Up, e);
    if (pressed && s.clickEligible && TargetAt(frame_, p) == pressed) Send(pressed, PointerKind::Click, e);
    if (s.dragging) Send(s.dragTarget, PointerKind::EndDrag, e);
    s.down = s.dragging = s.clickEligible = s.pressedOnUi = false;
    s.pressed = s.dragTarget = nullptr;
    if (id != 0) {
      // Exit must go out before the erase, which ends the life of the record that s refers to.
      SetHover(s, nullptr, e);
      state_.pointers.erase(id);
    }
  }

  // Only the hover ends here. A press or drag under way stays in the record, so it continues with
  // the next Move and ends with Up.
  void Leave(int id) {
    PointerState& s = state_.pointers[id];
    SetHover(s, nullptr, EventFor(id, s, {0, 0}));
    s.present = false;
  }

  UiState& state_;
  const UiFrame& frame_;
};

// Forgets objects the new layout no longer has (switched off, destroyed).
void DropVanished(UiState& state) {
  std::unordered_set<const SceneObject*> live;
  for (const UiNode& n : state.frame.nodes) live.insert(n.object);
  for (auto& [id, s] : state.pointers) {
    if (s.hovered && !live.count(s.hovered)) s.hovered = nullptr;
    if (s.pressed && !live.count(s.pressed)) s.pressed = nullptr;
    if (s.dragTarget && !live.count(s.dragTarget)) {
      s.dragTarget = nullptr;
      s.dragging = false;
    }
  }
}

void Queue(World& world, UiInput in) { UiStateOf(world).queue.push_back(std::move(in)); }

}  // namespace

UiState& UiStateOf(World& world) { return WorldSlot<UiState>(world, "ui"); }

void InstallUi(World& world) {
  UiState& state = UiStateOf(world);
  // Makes repeated calls harmless; otherwise the system would be added twice and input processed
  // twice a frame.
  if (state.installed) return;
  state.installed = true;
  // The renderer draws whatever interface it is handed; this module is the one that hands it.
  SetUiListBuilder(&BuildUiDrawList);
  ScreenOf(world);
  RenderSettings::Of(world);
  world.AddSystem(Phase::Pointer, "ui", [](World& w) { ProcessUiInput(w); });
}

namespace {

// Whether the layout the last frame was drawn with still stands for what is on screen: nothing
// freed since (no pointer in it dangles), the screen the same size, nothing done from outside.
bool DrawnLayoutStands(World& world, const UiState& state) {
  if (!state.drawnLayoutCurrent || state.drawnFreed != world.objectsFreed()) return false;
  const Screen& screen = ScreenOf(world);
  const CanvasScale now = CanvasScaleFor(screen.width, screen.height);
  return now.pixelsPerUnit == state.frame.scale.pixelsPerUnit && now.size == state.frame.scale.size;
}

}  // namespace

void ProcessUiInput(World& world) {
  UiState& state = UiStateOf(world);
  // Laid out every frame, headless too (layout groups arrange and lists keep in range in it): here,
  // unless the last frame's drawing laid it out and it still stands.
  if (!DrawnLayoutStands(world, state)) LayOutUi(world, state.frame);
  // The drawn layout is reused at most once. Unless DrawnUiFrame marks it again, the next pass
  // lays out afresh.
  state.drawnLayoutCurrent = false;
  // Lets PointerOverUi reuse this layout for the rest of the frame.
  state.frameStamp = world.time().frameCount;
  // Needs the new layout to compare with, and must come before any event is sent, as the records
  // may still point at objects that are gone.
  DropVanished(state);
  StepVirtualPointer(world);
  DispatchScope scope(state);
  Dispatcher dispatcher(state);
  std::vector<UiInput> queue;
  // Takes the whole queue at once. Input that a handler queues lands in the emptied member and
  // waits for the next pass, without disturbing the loop below.
  queue.swap(state.queue);
  for (const UiInput& in : queue) dispatcher.Run(in);
  dispatcher.Hover();
}

void QueuePointerMove(World& world, int id, const Vec2& p) { Queue(world, {UiInput::Kind::Move, id, p}); }
void QueuePointerDown(World& world, int id, const Vec2& p) { Queue(world, {UiInput::Kind::Down, id, p}); }
void QueuePointerUp(World& world, int id, const Vec2& p) { Queue(world, {UiInput::Kind::Up, id, p}); }
void QueuePointerLeave(World& world, int id) { Queue(world, {UiInput::Kind::Leave, id}); }

void QueueWheel(World& world, const Vec2& p, float steps) {
  UiInput in{UiInput::Kind::Wheel, 0, p};
  in.steps = steps;
  Queue(world, std::move(in));
}

void QueueText(World& world, std::string text) {
  UiInput in{UiInput::Kind::Text};
  in.text = std::move(text);
  Queue(world, std::move(in));
}

void QueueEditKey(World& world, EditKey key) {
  UiInput in{UiInput::Kind::Key};
  in.key = key;
  Queue(world, std::move(in));
}

// Looks only at Move entries: after queued moves to (10, 10) and (30, 5) the answer is (30, 5),
// and a queued press or release elsewhere does not change it. A pointer with neither a queued move
// nor a record is at (0, 0).
Vec2 PointerPosition(World& world, int id) {
  UiState& state = UiStateOf(world);
  // The newest queued position counts, so the wheel goes where the mouse is now.
  for (auto it = state.queue.rbegin(); it != state.queue.rend(); ++it) {
    if (it->pointer == id && it->kind == UiInput::Kind::Move) return it->position;
  }
  auto found = state.pointers.find(id);
  return found == state.pointers.end() ? Vec2(0, 0) : found->second.position;
}

// Returns the shared frame, not a copy, so the next layout overwrites what the caller sees. During
// dispatch it hands back the existing layout, because the Dispatcher is still reading its nodes.
const UiFrame& CurrentUiFrame(World& world) {
  UiState& state = UiStateOf(world);
  if (state.dispatching == 0) {
    LayOutUi(world, state.frame);
    state.frameStamp = world.time().frameCount;
  }
  return state.frame;
}

CanvasScale CurrentUiScale(World& world) {
  const Screen& screen = ScreenOf(world);
  return CanvasScaleFor(screen.width, screen.height);
}

const UiFrame& DrawnUiFrame(World& world) {
  UiState& state = UiStateOf(world);
  if (state.dispatching == 0) LayOutUi(world, state.frame);
  state.frameStamp = world.time().frameCount;
  // The count and the flag together let the next ProcessUiInput skip its layout, provided no
  // object is freed and the screen scale stays the same.
  state.drawnFreed = world.objectsFreed();
  state.drawnLayoutCurrent = true;
  return state.frame;
}

// For changes DrawnLayoutStands cannot notice by itself, as it checks only freed objects and the
// screen scale. The next input pass then lays out again.
void ForgetDrawnUi(World& world) { UiStateOf(world).drawnLayoutCurrent = false; }

bool PointerOverUi(World& world, const Vec2& p) {
  UiState& state = UiStateOf(world);
  // This frame's layout holds no objects to look at here, only rectangles: reuse it when current.
  if (state.frameStamp != world.time().frameCount) CurrentUiFrame(world);
  return state.frame.HitTest(p) != nullptr;
}

// A press that began on the interface counts until release, even when dragged off it. Otherwise
// the mouse must be present, and a pointer without a record gives false even if a move for it is
// queued.
bool PointerOverUi(World& world, int id) {
  UiState& state = UiStateOf(world);
  auto it = state.pointers.find(id);
  if (it == state.pointers.end()) return false;
  const PointerState& s = it->second;
  if (s.down && s.pressedOnUi) return true;
  if (id == 0 && !s.present) return false;
  return PointerOverUi(world, PointerPosition(world, id));
}

bool UiWantsKeyboard(World& world) { return UiStateOf(world).focused != nullptr; }

InputField* FocusedField(World& world) { return UiStateOf(world).focused; }

void SetFocusedField(World& world, InputField* field) {
  UiState& state = UiStateOf(world);
  if (state.focused == field) return;
  InputField* previous = state.focused;
  // Cleared before the old field is deactivated: should that call come back here with null, the
  // comparison above ends it at once.
  state.focused = nullptr;
  if (previous) previous->DeactivateInputField();
  state.focused = field;
  if (field) {
    StartPlatformTextInput();
  } else {
    StopPlatformTextInput();
  }
}

void KeepFocusWithin(World& world, const SceneObject* root, bool keep) {
  auto& keepers = UiStateOf(world).focusKeepers;
  // Removing first keeps each root in the list at most once, so a single call with keep false
  // undoes any number of earlier ones.
  keepers.erase(std::remove(keepers.begin(), keepers.end(), root), keepers.end());
  if (keep && root) keepers.push_back(root);
}

// A press on nothing takes the focus. One on the field, on a keeper or below either leaves it, so
// a button inside a registered panel can act on the text while the field stays active.
bool PressTakesFocusFrom(const UiState& state, const InputField& field, const SceneObject* target) {
  if (!target) return true;
  const SceneObject& owner = field.object();
  if (target == &owner || target->IsDescendantOf(&owner)) return false;
  for (const SceneObject* keeper : state.focusKeepers) {
    if (target == keeper || target->IsDescendantOf(keeper)) return false;
  }
  return true;
}

// Every component that takes the event when it arrives gets it, even when one before it hides
// the object (a button that closes its own panel still clicks).
void SendPointerEvent(SceneObject& target, PointerKind kind, const PointerEvent& e) {
  std::vector<Component*> receivers;
  for (const auto& c : target.components()) {
    // TakesPointer is not asked here, so every active component on the target gets the event,
    // Graphics included.
    if (c->isActiveAndEnabled()) receivers.push_back(c.get());
  }
  for (Component* c : receivers) {
    if (c->destroyed()) continue;
    switch (kind) {
      case PointerKind::Enter: c->OnPointerEnter(e); break;
      case PointerKind::Exit: c->OnPointerExit(e); break;
      case PointerKind::Down: c->OnPointerDown(e); break;
      case PointerKind::Up: c->OnPointerUp(e); break;
      case PointerKind::Click: c->OnPointerClick(e); break;
      case PointerKind::BeginDrag: c->OnBeginDrag(e); break;
      case PointerKind::Drag: c->OnDrag(e); break;
      case PointerKind::EndDrag: c->OnEndDrag(e); break;
    }
  }
}

// Climbs from the hit to the nearest object that handles pointers, so a press on a button's
// caption reaches the button. It never gives null: when nothing above handles pointers, or the
// object is not in the layout, the hit itself comes back.
SceneObject* HandlerOf(const UiFrame& frame, const SceneObject& hit) {
  for (const UiNode* n = frame.Find(&hit); n;) {
    if (HandlesAny(*n->object)) return n->object;
    n = n->parent >= 0 ? &frame.nodes[static_cast<size_t>(n->parent)] : nullptr;
  }
  return const_cast<SceneObject*>(&hit);
}

}  // namespace fl
