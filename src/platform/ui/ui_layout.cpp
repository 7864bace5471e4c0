/*
 * Flattens the element trees of a world's canvases into one list of nodes, parents before
 * children, which hit testing then reads backwards. Walker goes down each canvas in sort order,
 * resolving an element against its parent's rectangle and handing down the map, clip, alpha and
 * pointer flags. Layout groups and scroll views adjust their elements during the same walk, so
 * each must act before the rectangles that depend on it are resolved.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/vertical_layout.h"

namespace fl {
namespace {

CanvasRect Bounds(const Affine2& toCanvas, const CanvasRect& r) {
  const Vec2 corners[4] = {toCanvas.Apply(r.min), toCanvas.Apply({r.max.x, r.min.y}), toCanvas.Apply(r.max),
                           toCanvas.Apply({r.min.x, r.max.y})};
  CanvasRect out{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    out.min = glm::min(out.min, c);
    out.max = glm::max(out.max, c);
  }
  return out;
}

CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b) {
  CanvasRect out{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  // Boxes that miss each other give an empty box, not a negative one: 0..10 with 20..30 becomes
  // 20..20.
  out.max = glm::max(out.max, out.min);
  return out;
}

// The search starts at the parent, so a canvas does not find itself. A canvas nested in an enabled
// one is visited as part of the outer tree and must not be a root as well.
bool UnderCanvas(const SceneObject& o) {
  for (const SceneObject* p = o.parent(); p; p = p->parent()) {
    if (const Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) return true;
  }
  return false;
}

// What the layout looks for in a component, worked out once per class: a cast per component and
// element each frame costs more than the layout itself.
enum LayoutRole : uint8_t { kGroup = 1, kScroll = 2, kMask = 4, kArranges = 8 };

// Keyed by the object's actual class, so a derived class gets its own entry with the roles of its
// bases. Whether a component is enabled varies per object and is left to the callers.
uint8_t RoleOf(const Component& c) {
  static std::unordered_map<const std::type_info*, uint8_t> roles;
  const std::type_info* type = &typeid(c);
  if (const auto it = roles.find(type); it != roles.end()) return it->second;
  uint8_t role = 0;
  if (dynamic_cast<const CanvasGroup*>(&c)) role |= kGroup;
  if (dynamic_cast<const ScrollRect*>(&c)) role |= kScroll;
  if (dynamic_cast<const RectMask*>(&c)) role |= kMask;
  if (dynamic_cast<const VerticalLayout*>(&c)) role |= kArranges;
  roles.emplace(type, role);
  return role;
}

// State for one layout pass. LayOutUi sets canvas and empties viewports before each root; what is
// inherited travels as arguments by value, so one branch cannot affect its siblings.
struct Walker {
  UiFrame& frame;
  uint64_t pass;
  int canvas = 0;
  std::vector<std::pair<const SceneObject*, ScrollRect*>> viewports;

  void Visit(SceneObject& o, const Affine2& parentToCanvas, const CanvasRect& parentRect, int parent, int clip,
             float alpha, bool interactable, bool blocks) {
    for (const auto& owned : o.components()) {
      // The first layout group arranges, as a lookup by class would find it.
      if (owned->destroyed() || !(RoleOf(*owned) & kArranges)) continue;
      if (owned->enabled()) static_cast<VerticalLayout*>(owned.get())->Arrange(pass);
      // Reached for a disabled group too, so a second one on the same object does not take over.
      break;
    }
    Affine2 local;
    CanvasRect rect;
    // A canvas root fills the whole canvas; its own rect transform is not read.
    if (parent < 0) {
      rect = {{0, 0}, frame.scale.size};
    } else {
      ResolveRect(o, parentRect, local, rect);
    }
    UiNode node;
    node.object = &o;
    node.toCanvas = parentToCanvas.Then(local);
    node.rect = rect;
    node.clip = clip;
    node.canvas = canvas;
    node.parent = parent;
    bool masks = false;
    for (const auto& owned : o.components()) {
      Component* c = owned.get();
      if (c->destroyed()) continue;
      const uint8_t role = RoleOf(*c);
      if (auto* group = role & kGroup ? static_cast<CanvasGroup*>(c) : nullptr; group && group->enabled()) {
        // A group acts on its own element and everything below it. Alphas multiply (0.5 inside 0.5
        // gives 0.25), and the flags can be turned off on the way down but not on again.
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        interactable = interactable && group->interactable;
        blocks = blocks && group->blocksRaycasts;
      }
      if (auto* scroll = role & kScroll ? static_cast<ScrollRect*>(c) : nullptr; scroll && scroll->enabled()) {
        // The viewport may be an element further down, so the pair is kept until the walk reaches
        // it.
        viewports.emplace_back(scroll->viewport ? scroll->viewport : &o, scroll);
      }
      if ((role & kMask) && c->enabled()) masks = true;
      if (c->enabled() && c->TakesPointer()) node.takesPointer = true;
    }
    node.alpha = alpha;
    node.interactable = interactable;
    node.blocksRaycasts = blocks;
    const int index = static_cast<int>(frame.nodes.size());
    frame.nodes.push_back(node);

    // The viewport's rectangle is known only now, and the scroll view must settle before the
    // children are resolved for its changes to show in this pass. A viewport also clips like a
    // mask.
    for (const auto& [viewport, scroll] : viewports) {
      if (viewport == &o) {
        scroll->KeepInRange(rect, pass);
        masks = true;
      }
    }
    int childClip = clip;
    if (masks) {
      CanvasRect box = Bounds(node.toCanvas, rect);
      // Each box already includes those above it, so a hit test needs to check just one. The
      // masking element itself keeps the outer clip.
      if (clip >= 0) box = Intersect(box, frame.clips[static_cast<size_t>(clip)]);
      childClip = static_cast<int>(frame.clips.size());
      frame.clips.push_back(box);
    }
    const Affine2 toCanvas = node.toCanvas;
    for (size_t i = 0; i < o.children().size(); ++i) {
      SceneObject& child = *o.children()[i];
      if (!child.activeInHierarchy() || child.destroyed()) continue;
      Visit(child, toCanvas, rect, index, childClip, alpha, interactable, blocks);
    }
  }
};

// Starts at 1, so the 0 a new VerticalLayout holds matches no pass.
uint64_t NextPass() {
  static uint64_t pass = 0;
  return ++pass;
}

}  // namespace

// Solves the two equations by determinant. With x (2, 0), y (0, 4) and origin (10, 10), the point
// (14, 18) gives (2, 2). On failure out is left untouched.
bool Affine2::Invert(const Vec2& p, Vec2& out) const {
  const float det = x.x * y.y - y.x * x.y;
  if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return false;
  const Vec2 d = p - origin;
  out = {(d.x * y.y - y.x * d.y) / det, (x.x * d.y - d.x * x.y) / det};
  return true;
}

// Tested in the element's own space, so turned and scaled elements are hit by their exact shape.
bool UiNode::Contains(const Vec2& canvasPoint) const {
  Vec2 local;
  return toCanvas.Invert(canvasPoint, local) && rect.min.x <= rect.max.x && rect.min.y <= rect.max.y &&
         rect.Contains(local);
}

// The pointer leads into nodes and lasts only until the frame is laid out again.
const UiNode* UiFrame::Find(const SceneObject* object) const {
  for (const UiNode& n : nodes) {
    if (n.object == object) return &n;
  }
  return nullptr;
}

// Last drawn is tried first. An element that is not interactable can still be hit, and so can a
// child outside its parent's rectangle unless a mask clips it.
const UiNode* UiFrame::HitTest(const Vec2& p) const {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->takesPointer || !it->blocksRaycasts) continue;
    if (it->clip >= 0 && !clips[static_cast<size_t>(it->clip)].Contains(p)) continue;
    if (it->Contains(p)) return &*it;
  }
  return nullptr;
}

void ResolveRect(const SceneObject& o, const CanvasRect& parent, Affine2& local, CanvasRect& rect) {
  const RectTransform* rt = o.rect();
  if (!rt) {
    local = {};
    rect = parent;
    return;
  }
  const Vec2 parentSize = parent.size();
  const Vec2 anchorMin = parent.min + parentSize * rt->anchorMin;
  const Vec2 anchorMax = parent.min + parentSize * rt->anchorMax;
  // In a parent 100 wide, anchors 0 and 1 with a sizeDelta of -20 give 80; with pivot 0.5 and no
  // offset the element spans 10 to 90.
  const Vec2 size = (anchorMax - anchorMin) + rt->sizeDelta;
  const Vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * rt->pivot + rt->anchoredPosition;
  rect = {-rt->pivot * size, (Vec2(1, 1) - rt->pivot) * size};
  const Quat q = o.localRotation();
  const Vec3 s = o.localScale();
  // Dropping z flattens a turn in depth: 60 degrees about Y halves the width.
  local = {Vec2(q * Vec3(s.x, 0, 0)), Vec2(q * Vec3(0, s.y, 0)), pivotAt};
}

namespace {

uint64_t layoutsMade = 0;

}  // namespace

uint64_t UiLayoutsMade() { return layoutsMade; }

void LayOutUi(World& world, UiFrame& frame) {
  ++layoutsMade;
  frame.nodes.clear();
  frame.clips.clear();
  const Screen& screen = ScreenOf(world);
  frame.scale = CanvasScaleFor(screen.width, screen.height);

  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::Enabled()) {
    if (&c->world() == &world && c->isActiveAndEnabled() && !UnderCanvas(c->object())) canvases.push_back(c);
  }
  // Stable, so canvases with equal sortOrder keep their order from Canvas::Enabled.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  Walker walker{frame, NextPass()};
  for (size_t i = 0; i < canvases.size(); ++i) {
    walker.canvas = static_cast<int>(i);
    walker.viewports.clear();
    walker.Visit(canvases[i]->object(), Affine2{}, CanvasRect{{0, 0}, frame.scale.size}, -1, -1, 1, true, true);
  }
}

UiFrame LayOutUi(World& world) {
  UiFrame frame;
  LayOutUi(world, frame);
  return frame;
}

}  // namespace fl
