#pragma once
// What a player would find wrong with the screen as it is laid out now, at its size: a text too
// small to read, a button too small to touch, something off the screen, two controls on top of
// each other, a text spilling out of its box or lying over a control not its own. The sizes are a phone's at 720 pixels
// on its short side and grow with the short side, as the interface does.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/joystick.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_layout.h"

namespace fl::test {

struct LayoutMinimums {
  float bodyText = 14;  // pixels of a label's font at 720 pixels on the short side
  float caption = 12;   // the same for a button's caption
  float button = 48;    // pixels of a button's shorter side
};

class LayoutFaults {
 public:
  explicit LayoutFaults(World& world, LayoutMinimums minimums = {}) : world_(world), min_(minimums) {}

  // Every fault of the screen as it is laid out now, one line each.
  std::vector<std::string> Find() {
    faults_.clear();
    frame_ = LayOutUi(world_);
    const Screen& screen = ScreenOf(world_);
    perShort_ = static_cast<float>(std::min(screen.width, screen.height)) / 720.0f;
    ppu_ = frame_.scale.pixelsPerUnit;
    std::vector<size_t> controls;
    inks_.clear();
    for (size_t i = 0; i < frame_.nodes.size(); ++i) {
      const UiNode& node = frame_.nodes[i];
      if (!Seen(node)) continue;
      Label* label = node.object->GetComponent<Label>();
      const bool text = label && label->isActiveAndEnabled() && !label->text.empty() && label->color.a >= 0.02f;
      const bool control = IsControl(node);
      if (text || control) CheckOnScreen(node);
      if (control) CheckInsidePanel(node);
      if (text) CheckLabel(node, *label);
      if (control && Reachable(node)) {
        CheckTouchable(node);
        if (!Backdrop(node)) controls.push_back(i);
      }
    }
    CheckOverlaps(controls);
    CheckTextsClear(controls);
    return faults_;
  }

 private:
  static CanvasRect Bounds(const UiNode& n) {
    const Vec2 corners[4] = {n.toCanvas.Apply(n.rect.min), n.toCanvas.Apply({n.rect.max.x, n.rect.min.y}),
                             n.toCanvas.Apply(n.rect.max), n.toCanvas.Apply({n.rect.min.x, n.rect.max.y})};
    CanvasRect out{corners[0], corners[0]};
    for (const Vec2& c : corners) {
      out.min = glm::min(out.min, c);
      out.max = glm::max(out.max, c);
    }
    return out;
  }
  static CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b) {
    CanvasRect out{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    out.max = glm::max(out.max, out.min);
    return out;
  }
  // Its bounds inside the clip of the scroll view or mask it lies in.
  CanvasRect Visible(const UiNode& n) const {
    const CanvasRect b = Bounds(n);
    return n.clip < 0 ? b : Intersect(b, frame_.clips[static_cast<size_t>(n.clip)]);
  }
  // Drawn with some ink and some size (a panel scaled shut or faded out shows nothing).
  bool Seen(const UiNode& n) const {
    if (n.alpha < 0.02f) return false;
    const Vec2 size = Visible(n).size();
    if (size.x < 0.5f || size.y < 0.5f) return false;
    const Vec2 own = Bounds(n).size();
    return own.x >= 1 && own.y >= 1;
  }
  static bool IsControl(const UiNode& n) {
    for (const auto& c : n.object->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (dynamic_cast<const Selectable*>(c.get()) || dynamic_cast<const Joystick*>(c.get())) return true;
    }
    return false;
  }
  // The pointer at its centre reaches it (or something of its own): nothing covers it.
  bool Reachable(const UiNode& n) const {
    if (!n.blocksRaycasts) return false;
    const UiNode* hit = frame_.HitTest(Visible(n).centre());
    for (const SceneObject* o = hit ? hit->object : nullptr; o; o = o->parent()) {
      if (o == n.object) return true;
    }
    return false;
  }
  std::string Name(const UiNode& n) const { return n.object->Path(); }
  void Fault(const std::string& what) { faults_.push_back(what); }

  // A control over the whole screen (a shade that closes its panel when tapped) lies behind the
  // others rather than among them.
  bool Backdrop(const UiNode& n) const {
    const Vec2 size = Visible(n).size();
    return size.x >= frame_.scale.size.x - 1 && size.y >= frame_.scale.size.y - 1;
  }

  // Something a player reads or touches, when it is drawn at all (a panel slid away off the
  // screen is not), lies wholly on the screen.
  void CheckOnScreen(const UiNode& n) {
    constexpr float kSlack = 1;
    const CanvasRect b = Visible(n);
    const Vec2 size = frame_.scale.size;
    if (b.max.x <= 0 || b.max.y <= 0 || b.min.x >= size.x || b.min.y >= size.y) return;
    if (b.min.x < -kSlack || b.min.y < -kSlack || b.max.x > size.x + kSlack || b.max.y > size.y + kSlack) {
      std::ostringstream s;
      s << Name(n) << " leaves the " << size.x << " x " << size.y << " screen: (" << b.min.x << ", " << b.min.y
        << ") to (" << b.max.x << ", " << b.max.y << ")";
      Fault(s.str());
    }
  }

  // A control lies inside the panel it is drawn on (the nearest element above it with a plain
  // picture), as a tile inside its window.
  void CheckInsidePanel(const UiNode& n) {
    constexpr float kSlack = 2;
    for (int p = n.parent; p >= 0; p = frame_.nodes[static_cast<size_t>(p)].parent) {
      const UiNode& panel = frame_.nodes[static_cast<size_t>(p)];
      const Image* image = panel.object->GetComponent<Image>();
      if (!image || !image->isActiveAndEnabled() || image->sprite || image->color.a < 0.5f) continue;
      const CanvasRect inner = Visible(n), outer = Visible(panel);
      if (inner.min.x < outer.min.x - kSlack || inner.min.y < outer.min.y - kSlack ||
          inner.max.x > outer.max.x + kSlack || inner.max.y > outer.max.y + kSlack) {
        Fault(Name(n) + " reaches out of " + Name(panel));
      }
      return;
    }
  }

  static bool IsCaption(const UiNode& n) {
    const SceneObject* o = n.object;
    for (int up = 0; o && up < 3; ++up, o = o->parent()) {
      if (const Button* b = o->GetComponent<Button>(); b && b->isActiveAndEnabled()) return true;
    }
    return false;
  }

  void CheckLabel(const UiNode& n, Label& label) {
    const float scale = std::sqrt(std::fabs(n.toCanvas.x.x * n.toCanvas.y.y - n.toCanvas.y.x * n.toCanvas.x.y));
    const Vec2 box = n.rect.size() * ppu_;
    const TextLayout& layout = label.Layout(box.x, box.y, ppu_);
    const float wanted = (IsCaption(n) ? min_.caption : min_.bodyText) * perShort_;
    const float shown = static_cast<float>(label.pixelSize()) * scale;
    if (shown + 0.5f < wanted) {
      std::ostringstream s;
      s << Name(n) << " \"" << label.text << "\" is " << shown << " px high, under " << wanted;
      Fault(s.str());
    }
    constexpr float kSlack = 1;
    CanvasRect ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const PlacedGlyph& g : layout.glyphs) {
      if (g.glyph->width == 0 || g.glyph->height == 0) continue;
      const float top = label.VerticalOffset() + g.y;
      for (const Vec2& corner : {Vec2(g.x, top), Vec2(g.x + static_cast<float>(g.glyph->width),
                                                      top + static_cast<float>(g.glyph->height))}) {
        const Vec2 own{n.rect.min.x + corner.x / ppu_, n.rect.max.y - corner.y / ppu_};
        const Vec2 at = n.toCanvas.Apply(own);
        ink.min = glm::min(ink.min, at);
        ink.max = glm::max(ink.max, at);
      }
    }
    if (ink.min.x < ink.max.x && !CoveredLater(n, ink)) inks_.push_back({&n, ink});
    for (const PlacedGlyph& g : layout.glyphs) {
      const float top = label.VerticalOffset() + g.y;
      const bool inside = g.x >= -kSlack && g.x + static_cast<float>(g.glyph->width) <= box.x + kSlack &&
                          top >= -kSlack && top + static_cast<float>(g.glyph->height) <= box.y + kSlack;
      if (!inside) {
        Fault(Name(n) + " \"" + label.shownText() + "\" spills out of its box");
        return;
      }
    }
  }

  void CheckTouchable(const UiNode& n) {
    if (!n.object->GetComponent<Button>()) return;
    const Vec2 size = Bounds(n).size() * ppu_;
    const float wanted = min_.button * perShort_;
    if (std::min(size.x, size.y) + 0.5f < wanted) {
      std::ostringstream s;
      s << Name(n) << " is " << size.x << " x " << size.y << " px, under " << wanted << " on its shorter side";
      Fault(s.str());
    }
  }

  bool Within(const UiNode& inner, const UiNode& outer) const {
    for (int p = inner.parent; p >= 0; p = frame_.nodes[static_cast<size_t>(p)].parent) {
      if (frame_.nodes[static_cast<size_t>(p)].object == outer.object) return true;
    }
    return false;
  }

  void CheckOverlaps(const std::vector<size_t>& controls) {
    constexpr float kSlack = 1;
    for (size_t a = 0; a < controls.size(); ++a) {
      for (size_t b = a + 1; b < controls.size(); ++b) {
        const UiNode& p = frame_.nodes[controls[a]];
        const UiNode& q = frame_.nodes[controls[b]];
        if (Within(p, q) || Within(q, p)) continue;
        const Vec2 both = Intersect(Visible(p), Visible(q)).size();
        if (both.x > kSlack && both.y > kSlack) Fault(Name(p) + " and " + Name(q) + " overlap");
      }
    }
  }

  // Something opaque drawn after the text hides all of its ink (a window over the desktop's icons,
  // an app over the phone's home screen): what cannot be seen cannot be in the way.
  bool CoveredLater(const UiNode& text, const CanvasRect& ink) const {
    const size_t from = static_cast<size_t>(&text - frame_.nodes.data()) + 1;
    for (size_t i = from; i < frame_.nodes.size(); ++i) {
      const UiNode& n = frame_.nodes[i];
      const Image* image = n.object->GetComponent<Image>();
      if (!image || !image->isActiveAndEnabled() || image->type != ImageType::Simple) continue;
      if (image->sprite && !Backdrop(n)) continue;  // a picture with see-through parts, but for a wallpaper
      if (image->color.a < 0.9f || n.alpha < 0.9f || !Seen(n)) continue;
      const CanvasRect cover = Visible(n);
      if (cover.min.x <= ink.min.x && cover.min.y <= ink.min.y && cover.max.x >= ink.max.x &&
          cover.max.y >= ink.max.y) {
        return true;
      }
    }
    return false;
  }

  // A text's ink lies clear of every control but its own (the button it captions, the tile it
  // sits on): no button half covers a question, no caption runs under the next button.
  void CheckTextsClear(const std::vector<size_t>& controls) {
    constexpr float kSlack = 2;
    for (const auto& [text, ink] : inks_) {
      for (size_t c : controls) {
        const UiNode& control = frame_.nodes[c];
        if (Within(*text, control) || text->object == control.object) continue;
        const Vec2 both = Intersect(ink, Visible(control)).size();
        if (both.x > kSlack && both.y > kSlack) {
          Fault(Name(*text) + " \"" + text->object->GetComponent<Label>()->text + "\" lies over " + Name(control));
        }
      }
    }
  }

  World& world_;
  LayoutMinimums min_;
  UiFrame frame_;
  float perShort_ = 1;
  float ppu_ = 1;
  std::vector<std::string> faults_;
  std::vector<std::pair<const UiNode*, CanvasRect>> inks_;  // each text's ink on the canvas
};

}  // namespace fl::test
