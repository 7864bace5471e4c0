#pragma once
// A world drawn into an off-screen display: Mesa's software renderer, no display or GPU needed.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_events.h"
#include "support/gl_driver_leaks.h"

namespace fl::test {

// Channels run from 0 to 255. A default value is black, which is also what Pixel returns outside
// the frame.
struct Rgb {
  int r = 0, g = 0, b = 0;
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogEcho(false);
    DisplayOptions options;
    options.width = 320;
    options.height = 180;
    options.offscreen = true;
    options.quality = 1;
    const std::string problem = display.Open(options);
    // This returns from this SetUp only. A derived SetUp goes on running, so it must check
    // IsSkipped() before using the display or the renderer.
    if (!problem.empty()) GTEST_SKIP() << "no GL ES 3.0 context here: " << problem;
    PinGlDriver();
    InstallRenderer(world, display);
  }

  // GoogleTest calls this after a skipped set-up too, so Close also meets a display that failed to
  // open.
  void TearDown() override { display.Close(); }

  void Draw() { world.Frame(1.0 / 60); }

  // Top-left origin, as on the screenshot.
  Rgb Pixel(int x, int y) {
    // Every call reads the whole frame back; a test that looks at many pixels does better to call
    // ReadFrame once.
    const ImageData frame = display.ReadFrame();
    EXPECT_FALSE(frame.rgba.empty());
    if (frame.rgba.empty() || x < 0 || y < 0 || x >= frame.width || y >= frame.height) return {};
    // Four bytes a pixel, row after row: (160, 90) in a frame 320 wide is (90 * 320 + 160) * 4 =
    // 115840.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
  }

  Camera& MakeCamera(const Vec3& position, const Vec3& euler = {0, 0, 0}) {
    SceneObject& o = world.CreateObject("Camera");
    o.SetPosition(position);
    o.SetEulerAngles(euler);
    Camera& c = o.AddComponent<Camera>();
    c.backgroundColor = {0, 0, 0, 1};
    return c;
  }

  MeshRenderer& MakeMesh(const std::string& name, MeshPtr mesh, const Color& color, const Vec3& position) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(position);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(std::move(mesh));
    // Each mesh gets a new material, so changing it through sharedMaterial() touches this object
    // alone until a test shares one on purpose.
    r.SetSharedMaterial(Material::Create(name, color));
    return r;
  }

  // Declared before the world, so it is destroyed after it: the world's renderer was given this
  // display.
  Display display;
  World world;
};

// A render test with the interface installed and one screen-space canvas to put elements on.
class CanvasRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    InstallUi(world);
    canvas = &world.CreateObject("Canvas");
    canvas->EnsureRect();
    canvas->AddComponent<Canvas>();
  }
  // A child of `parent` anchored at the canvas's bottom left, centred on `centre`.
  SceneObject& Place(SceneObject& parent, const char* name, Vec2 centre, Vec2 size) {
    SceneObject& o = parent.AddChild(name);
    RectTransform& r = o.EnsureRect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = centre;
    r.sizeDelta = size;
    return o;
  }
  // An image of that colour; the screen of 320 x 180 shows the 1920 x 1080 canvas at a sixth of
  // its size.
  SceneObject& Panel(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, Color color) {
    SceneObject& o = Place(parent, name, centre, size);
    o.AddComponent<Image>().color = color;
    return o;
  }
  SceneObject* canvas = nullptr;
};

}  // namespace fl::test
