#pragma once
// A small fluent way of writing screens: each call sets one thing on one object, so a builder
// reads like a description of the screen.
//
//   Ui(canvas).Child("Title").Anchor(0.5f, 1).At(0, -80).Size(1200, 160).Text(text::Title, style::kGameTitle);
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/strings.h"
#include "kit/palette.h"
#include "kit/text_styles.h"
#include "platform/core/reflection.h"
#include "platform/render/text_layout.h"

namespace fl {

class Image;
class Label;

// How a button answers a press: shrinking with the click (game time), or the click alone, for
// screens that are up while time stands still.
enum class Feedback { Tween, SoundOnly };

class Ui {
 public:
  explicit Ui(SceneObject& object);
  // A new root object with a screen-space canvas, drawn in sortOrder.
  static Ui Canvas(World& world, std::string name, int sortOrder);

  Ui Child(std::string name) const;
  Ui& Anchor(float x, float y);  // anchors and pivot at one point of the parent
  Ui& Anchors(Vec2 min, Vec2 max);
  Ui& Pivot(float x, float y);
  Ui& At(float x, float y);
  Ui& Size(float width, float height);
  Ui& Stretch(float inset = 0);  // fills the parent, inset on every side
  Ui& Scale(float scale);        // drawn this many times its size, children and all
  Ui& Active(bool active);
  // Where it lies on a narrow canvas (a 4:3 tablet) and on an upright one (a phone held upright),
  // set by builder calls on it: `.Upright([](Ui& u) { u.Anchor(0.5f, 1).At(0, -40); })`. What
  // the calls leave alone stays as built; upright starts from the narrow arrangement.
  Ui& Narrow(const std::function<void(Ui&)>& arrange);
  Ui& Upright(const std::function<void(Ui&)>& arrange);

  Ui& Box(const Color& color);  // a plain coloured picture
  Ui& Icon(std::string_view sprite, const Color& tint = {1, 1, 1, 1});
  Ui& Bar(const Color& color);                              // a picture filled from the left
  Ui& Passive();                                            // lets the pointer through to what lies behind
  Ui& Text(const LocalText& text, const TextStyle& style);  // a static label in both languages
  Ui& Words(std::string text, const TextStyle& style);      // a label the game fills in
  Ui& Button(const Color& color, Feedback feedback = Feedback::Tween);
  Ui& Caption(const LocalText& text, const TextStyle& style);  // a button's label
  Ui& Calls(SceneObject& target, std::string operation, std::optional<Value> argument = std::nullopt);
  // The same, checked when compiled: the operation named by its member on a component the
  // builder holds, as `Calls(bank, &BankPhone::OpenDeposit)`. A member the class registered no
  // operation for binds nothing that runs, which the wiring check reports.
  template <class T, class C, class R>
  requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T> Ui& Calls(T& target, R (C::*operation)()) {
    return Calls(target.object(), OperationName<T>(operation));
  }
  template <class T, class C, class R, class A>
  requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T> Ui& Calls(T& target, R (C::*operation)(A),
                                                                                Value argument) {
    return Calls(target.object(), OperationName<T>(operation), std::move(argument));
  }
  Ui& Does(std::function<void()> action);

  template <class T>
  T& Add() {
    return object_->AddComponent<T>();
  }
  template <class T, class F>
  T& Add(F&& init) {
    return object_->AddComponent<T>(std::forward<F>(init));
  }

  SceneObject& object() const { return *object_; }
  fl::Image& image() const;  // the object's picture, made when missing
  fl::Label& label() const;

 private:
  SceneObject* object_;
};

}  // namespace fl
