#pragma once
// A world with one canvas on a virtual screen (no display): layout, hit tests and events run as
// they do in the game, headless.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"

namespace fl::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogEcho(false);
    TakeLogLines();
    InstallUi(world);
    SetScreenSize(world, 1280, 720);
    canvas = &world.CreateObject("Canvas");
    canvas->EnsureRect();
    canvas->AddComponent<Canvas>();
  }

  void Frame() { world.Frame(1.0 / 60); }

  // A child element at (x, y) of its parent's centre, size w x h.
  SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& o = parent.AddChild(name);
    RectTransform& r = o.EnsureRect();
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
  }

  SceneObject& Panel(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& o = Element(parent, name, position, size);
    o.AddComponent<Image>();
    return o;
  }

  // Canvas rectangle of an object, as laid out now.
  CanvasRect RectOf(const SceneObject& o) {
    const UiFrame frame = LayOutUi(world);
    const UiNode* n = frame.Find(&o);
    EXPECT_NE(n, nullptr) << o.name() << " is not laid out";
    if (!n) return {};
    const Vec2 a = n->toCanvas.Apply(n->rect.min), b = n->toCanvas.Apply(n->rect.max);
    return {glm::min(a, b), glm::max(a, b)};
  }

  void Click(const Vec2& p) {
    QueuePointerDown(world, 0, p);
    QueuePointerUp(world, 0, p);
    Frame();
  }

  World world;
  SceneObject* canvas = nullptr;
};

// Counts the pointer events an object hears.
class PointerProbe : public Component {
 public:
  int clicks = 0, downs = 0, ups = 0, enters = 0, exits = 0, drags = 0;
  bool TakesPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  void OnPointerUp(const PointerEvent&) override { ++ups; }
  void OnPointerEnter(const PointerEvent&) override { ++enters; }
  void OnPointerExit(const PointerEvent&) override { ++exits; }
  void OnDrag(const PointerEvent&) override { ++drags; }
};

}  // namespace fl::test
