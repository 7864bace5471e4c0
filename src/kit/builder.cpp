/*
 * Builds interface objects through chained calls: a Ui is a light handle on a scene object, and
 * most of its methods change that object and return the same handle. Child instead returns a
 * handle on a new object, so whatever follows it in the chain applies to the child. Order matters
 * in places: Pivot comes after Anchor, which sets the pivot too, and Button has to come before
 * Calls and Does, which use the button component without checking for it.
 */
#include "kit/builder.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape_layout.h"
#include "settings/language_editor.h"
#include "ui/button_tween.h"
#include "ui/click_sounds.h"

namespace fl {
namespace {

constexpr float kPressDuration = 0.07f;

}  // namespace

Ui::Ui(SceneObject& object) : object_(&object) { object.EnsureRect(); }

Ui Ui::Canvas(World& world, std::string name, int sortOrder) {
  SceneObject& root = world.CreateObject(std::move(name));
  Ui ui(root);
  ui.Add<fl::Canvas>([sortOrder](fl::Canvas& c) { c.sortOrder = sortOrder; });
  return ui;
}

Ui Ui::Child(std::string name) const { return Ui(object_->AddChild(std::move(name))); }

Ui& Ui::Anchor(float x, float y) {
  RectTransform& r = object_->EnsureRect();
  // Anchor and pivot share one point, so At measures from the matching corner or edge: Anchor(1,
  // 0) with At(-40, 40) leaves 40 free to the right and below.
  r.anchorMin = r.anchorMax = r.pivot = {x, y};
  return *this;
}

Ui& Ui::Anchors(Vec2 min, Vec2 max) {
  RectTransform& r = object_->EnsureRect();
  r.anchorMin = min;
  r.anchorMax = max;
  return *this;
}

Ui& Ui::Pivot(float x, float y) {
  object_->EnsureRect().pivot = {x, y};
  return *this;
}

Ui& Ui::At(float x, float y) {
  object_->EnsureRect().anchoredPosition = {x, y};
  return *this;
}

Ui& Ui::Size(float width, float height) {
  object_->EnsureRect().sizeDelta = {width, height};
  return *this;
}

Ui& Ui::Stretch(float inset) {
  RectTransform& r = object_->EnsureRect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = {0, 0};
  // With the anchors on opposite corners the size is a difference from the parent's. An inset of
  // 12 gives -24 both ways, so a button of 320 by 110 leaves 296 by 86.
  r.sizeDelta = {-2 * inset, -2 * inset};
  return *this;
}

namespace {

// The arrangement the calls make from `from`, the object left as it was.
ShapedRect Arranged(Ui& ui, const ShapedRect& from, const std::function<void(Ui&)>& arrange) {
  SceneObject& o = ui.object();
  // The callback works on the real object, so its rect and scale are set aside, replaced by
  // `from`, recorded after the calls and then put back. Only these two are restored; a colour set
  // or a child added in the callback would stay.
  const ShapedRect built{o.EnsureRect(), o.localScale()};
  o.EnsureRect() = from.rect;
  o.SetLocalScale(from.scale);
  arrange(ui);
  const ShapedRect out{o.EnsureRect(), o.localScale()};
  o.EnsureRect() = built.rect;
  o.SetLocalScale(built.scale);
  return out;
}

ShapeLayout& ShapeLayoutOf(SceneObject& o) {
  if (auto* s = o.GetComponent<ShapeLayout>()) return *s;
  return o.AddComponent<ShapeLayout>();
}

}  // namespace

Ui& Ui::Narrow(const std::function<void(Ui&)>& arrange) {
  ShapeLayout& shape = ShapeLayoutOf(*object_);
  shape.narrow = Arranged(*this, {object_->EnsureRect(), object_->localScale()}, arrange);
  return *this;
}

Ui& Ui::Upright(const std::function<void(Ui&)>& arrange) {
  ShapeLayout& shape = ShapeLayoutOf(*object_);
  // Starts from the narrow arrangement when there is one, so `arrange` needs only the differences.
  // Narrow has to be called first for that; calling it later does not change an upright
  // arrangement already recorded.
  const ShapedRect from = shape.narrow ? *shape.narrow : ShapedRect{object_->EnsureRect(), object_->localScale()};
  shape.upright = Arranged(*this, from, arrange);
  return *this;
}

Ui& Ui::Scale(float scale) {
  object_->SetLocalScale({scale, scale, 1});
  return *this;
}

Ui& Ui::Active(bool active) {
  object_->SetActive(active);
  return *this;
}

// Reuses the object's image if it has one, so Box, Icon, Bar and Button called on the same object
// all change one image and the last colour wins.
fl::Image& Ui::image() const {
  if (auto* i = object_->GetComponent<fl::Image>()) return *i;
  return object_->AddComponent<fl::Image>();
}

fl::Label& Ui::label() const {
  if (auto* l = object_->GetComponent<fl::Label>()) return *l;
  return object_->AddComponent<fl::Label>();
}

Ui& Ui::Box(const Color& color) {
  image().color = color;
  return *this;
}

Ui& Ui::Icon(std::string_view sprite, const Color& tint) {
  fl::Image& i = image();
  i.SetSprite(sprite);
  i.color = tint;
  i.preserveAspect = true;
  // The icon does not take the pointer, so a press on it can reach what lies beneath, such as the
  // button it decorates.
  i.raycastTarget = false;
  return *this;
}

Ui& Ui::Bar(const Color& color) {
  fl::Image& i = image();
  i.color = color;
  i.type = ImageType::Filled;
  i.fillMethod = FillMethod::Horizontal;
  i.fillOrigin = 0;
  i.raycastTarget = false;
  return *this;
}

Ui& Ui::Passive() {
  // An object without an image gets one here, because image() adds it on demand.
  image().raycastTarget = false;
  return *this;
}

Ui& Ui::Words(std::string text, const TextStyle& style) {
  fl::Label& l = label();
  l.text = std::move(text);
  l.fontSize = style.size();
  l.alignment = style.align();
  l.color = style.color();
  l.fontStyle = style.weight();
  // Every text of the game keeps inside its box in both languages: a long one shrinks rather than
  // spill over or break inside a word.
  l.bestFit = true;
  return *this;
}

// The English text goes in up front, so a label reads sensibly whatever language is in effect.
Ui& Ui::Text(const LocalText& text, const TextStyle& style) {
  Words(std::string(text.en), style);
  Add<LanguageEditor>([&](LanguageEditor& e) {
    e.EnglishArea = std::string(text.en);
    e.RussianArea = std::string(text.ru);
  });
  return *this;
}

Ui& Ui::Button(const Color& color, Feedback feedback) {
  image().color = color;
  Add<fl::Button>();
  if (feedback == Feedback::Tween) {
    Add<ButtonTween>([](ButtonTween& t) { t._duration = kPressDuration; });
  } else {
    Add<BtnSounds>();
  }
  return *this;
}

Ui& Ui::Caption(const LocalText& text, const TextStyle& style) {
  // The words sit in a child of their own, but the button's handle is returned, so Calls and Does
  // can follow in the same chain.
  Child("Label").Stretch(12).Text(text, style);
  return *this;
}

Ui& Ui::Calls(SceneObject& target, std::string operation, std::optional<Value> argument) {
  object_->GetComponent<fl::Button>()->onClick.AddBinding(target, std::move(operation), std::move(argument));
  return *this;
}

Ui& Ui::Does(std::function<void()> action) {
  object_->GetComponent<fl::Button>()->onClick.AddListener(std::move(action));
  return *this;
}

}  // namespace fl
