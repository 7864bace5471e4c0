/*
 * Carries out scripted commands on single interface elements and reports failure as text. Each
 * command that acts on a target first asks Reachable, so an inactive or switched-off element gives
 * a reason instead of an effect. Pointer commands then check against a current layout that the
 * target is topmost at its centre, and send their events straight to the handler without passing
 * through the input queue. DriverMovePointer is the exception: it only queues a move for the next
 * input pass. Typing and sliding work on the component itself and need no layout.
 */
#include "platform/ui/ui_driver.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_state.h"

namespace fl {
namespace {

// Only Selectables on the target itself are looked at. An object with none passes, which is why
// DriverPointer also asks TakesPointer.
std::string Reachable(const SceneObject& target) {
  if (!target.activeInHierarchy()) return target.Path() + " is not active in the hierarchy";
  for (const auto& c : target.components()) {
    const auto* s = dynamic_cast<const Selectable*>(c.get());
    if (s && !c->destroyed() && (!s->enabled() || !s->IsInteractable())) return target.Path() + " is not interactable";
  }
  return {};
}

bool TakesPointer(const SceneObject& o) {
  for (const auto& c : o.components()) {
    if (!c->destroyed() && c->isActiveAndEnabled() && c->TakesPointer()) return true;
  }
  return false;
}

template <class T>
T* Live(SceneObject& o) {
  T* t = o.GetComponent<T>();
  return t && t->isActiveAndEnabled() ? t : nullptr;
}

}  // namespace

// The pointer records in UiState are not touched: Down leaves no pressed element behind, and Up
// does not need an earlier Down.
std::string DriverPointer(World& world, SceneObject& target, PointerAction action) {
  if (std::string problem = Reachable(target); !problem.empty()) return problem;
  if (!TakesPointer(target)) return target.Path() + " is not interactable: it takes no pointer events";
  UiState& state = UiStateOf(world);
  // Fetched before the dispatch scope opens, because CurrentUiFrame lays out again only while
  // nothing is being dispatched.
  const UiFrame& frame = CurrentUiFrame(world);
  const UiNode* node = frame.Find(&target);
  if (!node) return target.Path() + " is not on a canvas";
  const Vec2 centre = node->CentreOnCanvas();
  const UiNode* top = frame.HitTest(centre);
  if (!top) return target.Path() + " cannot be reached at its centre (it has no area on screen)";
  // A descendant on top is accepted: a caption covering its button's centre does not block the
  // button, since HandlerOf climbs from the hit to whatever handles it.
  if (top->object != &target && !top->object->IsDescendantOf(&target)) {
    return target.Path() + " is covered at its centre by " + top->object->Path();
  }
  // The handler can be an ancestor: TakesPointer accepts a Graphic, but HandlerOf passes over
  // objects whose only pointer component is one.
  SceneObject* handler = HandlerOf(frame, target);
  const PointerEvent e{centre, {0, 0}, 0};
  DispatchScope scope(state);
  // Focus goes before the press is sent, in the same order as a queued press in Dispatcher::Down.
  if (action == PointerAction::Down || action == PointerAction::Click) {
    if (InputField* field = FocusedField(world); field && PressTakesFocusFrom(state, *field, handler)) {
      field->DeactivateInputField();
    }
  }
  switch (action) {
    case PointerAction::Click:
      SendPointerEvent(*handler, PointerKind::Down, e);
      SendPointerEvent(*handler, PointerKind::Up, e);
      SendPointerEvent(*handler, PointerKind::Click, e);
      break;
    case PointerAction::Down: SendPointerEvent(*handler, PointerKind::Down, e); break;
    case PointerAction::Up: SendPointerEvent(*handler, PointerKind::Up, e); break;
    case PointerAction::Enter: SendPointerEvent(*handler, PointerKind::Enter, e); break;
    case PointerAction::Exit: SendPointerEvent(*handler, PointerKind::Exit, e); break;
  }
  return {};
}

std::optional<Vec2> DriverWhere(World& world, SceneObject& target, std::string* problem) {
  *problem = Reachable(target);
  if (!problem->empty()) return std::nullopt;
  const UiFrame& frame = CurrentUiFrame(world);
  const UiNode* node = frame.Find(&target);
  if (!node) {
    *problem = target.Path() + " is not on a canvas";
    return std::nullopt;
  }
  const Vec2 centre = node->CentreOnCanvas();
  const UiNode* top = frame.HitTest(centre);
  // With no hit at all the message ends after "centre", as there is no covering object to name.
  if (!top || (top->object != &target && !top->object->IsDescendantOf(&target))) {
    *problem = target.Path() + " is covered at its centre" + (top ? " by " + top->object->Path() : std::string());
    return std::nullopt;
  }
  const Screen& screen = ScreenOf(world);
  const Vec2 size = CanvasScaleFor(screen.width, screen.height).size;
  // Canvas y grows upwards and window fractions grow downwards, hence the flip: on an 800 by 600
  // canvas, a centre of (200, 150) gives (0.25, 0.75).
  return Vec2{centre.x / size.x, 1 - centre.y / size.y};
}

void DriverMovePointer(World& world, const Vec2& canvasPosition) { QueuePointerMove(world, 0, canvasPosition); }

std::string DriverType(World&, SceneObject& target, const std::string& text) {
  if (std::string problem = Reachable(target); !problem.empty()) return problem;
  InputField* field = Live<InputField>(target);
  if (!field) return target.Path() + " has no input field";
  field->SetText(text);
  // Passes the text read back from the field, so listeners get what the field kept, which may
  // differ from the text given.
  field->onEndEdit.Invoke(field->text());
  return {};
}

std::string DriverSlide(World&, SceneObject& target, float value) {
  if (std::string problem = Reachable(target); !problem.empty()) return problem;
  Slider* slider = Live<Slider>(target);
  if (!slider) return target.Path() + " has no slider";
  // Rejects NaN and both infinities before they can reach the slider.
  if (!std::isfinite(value)) return "the value must be a number";
  slider->SetValue(value);
  return {};
}

// The object's own text wins over its children's, and a Label over a TextMesh at each stage. Empty
// text still counts as found; nullopt means neither component exists.
std::optional<std::string> LabelTextOf(const SceneObject& object) {
  if (const Label* l = object.GetComponent<Label>()) return l->text;
  if (const TextMesh* t = object.GetComponent<TextMesh>()) return t->text;
  if (const Label* l = object.GetComponentInChildren<Label>(true)) return l->text;
  if (const TextMesh* t = object.GetComponentInChildren<TextMesh>(true)) return t->text;
  return std::nullopt;
}

}  // namespace fl
