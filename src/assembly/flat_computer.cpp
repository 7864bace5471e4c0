// The computer on the desk, one model per level: the beige tower's heavy old monitor, the office
// screen, the wide gaming screen with its light strip and the two screens of a streaming station.
// The computer itself is the block that the player uses; the model of its level stands on it.
#include <string>

#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"

namespace fl::flat {
namespace {

void OldMonitor(Model& m, const Surfaces& s, const MaterialPtr& beige) {
  m.Box(beige, {0, 0.04f, 0.06f}, {0.34f, 0.08f, 0.3f});
  m.Box(beige, {0, 0.29f, 0.1f}, {0.46f, 0.42f, 0.36f});
  m.Box(beige, {0, 0.29f, 0.32f}, {0.34f, 0.3f, 0.1f});  // the tube's back
  m.Box(s.black, {0, 0.3f, -0.081f}, {0.38f, 0.31f, 0.004f});
  m.Box(s.screenGlow, {0, 0.3f, -0.084f}, {0.33f, 0.26f, 0.002f});
}

void OfficeMonitor(Model& m, const Surfaces& s) {
  m.Box(s.darkGrey, {0, 0.01f, 0.04f}, {0.26f, 0.02f, 0.18f});
  m.Box(s.darkGrey, {0, 0.13f, 0.08f}, {0.05f, 0.24f, 0.04f});
  m.Box(s.black, {0, 0.33f, 0.04f}, {0.72f, 0.44f, 0.04f});
  m.Box(s.screenGlow, {0, 0.33f, 0.018f}, {0.68f, 0.4f, 0.004f});
}

void GamingMonitor(Model& m, const Surfaces& s, const MaterialPtr& strip) {
  m.Box(s.black, {0, 0.01f, 0.05f}, {0.42f, 0.02f, 0.22f});
  m.Box(s.black, {0, 0.12f, 0.1f}, {0.06f, 0.22f, 0.05f});
  m.Box(s.black, {0, 0.33f, 0.05f}, {0.92f, 0.42f, 0.04f});
  m.Box(s.screenGlow, {0, 0.335f, 0.028f}, {0.88f, 0.38f, 0.004f});
  m.Box(strip, {0, 0.115f, 0.05f}, {0.9f, 0.012f, 0.03f});  // the light under the screen
}

void StreamingStation(Model& m, const Surfaces& s, const MaterialPtr& strip) {
  m.Box(s.steel, {0, 0.01f, 0.08f}, {0.5f, 0.02f, 0.2f});
  m.Box(s.steel, {0, 0.16f, 0.15f}, {0.05f, 0.3f, 0.05f});
  m.Box(s.steel, {0, 0.33f, 0.15f}, {0.9f, 0.04f, 0.04f});  // the arm behind, holding both screens
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 turn{0, side * 14, 0};  // the outer edges come round towards the chair
    m.Box(s.black, {side * 0.33f, 0.35f, -0.02f}, {0.64f, 0.4f, 0.035f}, turn);
    m.Box(s.screenGlow, {side * 0.33f, 0.355f, -0.04f}, {0.6f, 0.36f, 0.004f}, turn);
  }
  m.Box(strip, {0, 0.58f, 0.09f}, {0.05f, 0.05f, 0.05f});       // a camera for the stream
  m.Box(s.black, {0.42f, 0.02f, -0.12f}, {0.1f, 0.04f, 0.1f});  // the stream deck
}

}  // namespace

SceneObject& BuildComputerModels(SceneObject& computer, const Surfaces& s) {
  SceneObject& models = computer.AddChild("ComputerModels");
  const MaterialPtr beige = Surface("ComputerBeige", Color::FromBytes(214, 204, 178));
  const MaterialPtr strip = Glow("ComputerLightStrip", Color::FromBytes(120, 90, 255));
  Model levels[4];
  OldMonitor(levels[0], s, beige);
  OfficeMonitor(levels[1], s);
  GamingMonitor(levels[2], s, strip);
  StreamingStation(levels[3], s, strip);
  for (int level = 0; level < 4; ++level) {
    const std::string name = "ComputerLevel" + std::to_string(level);
    SceneObject& model = models.AddChild(name);
    levels[level].Build(model, name);
    model.SetActive(false);
  }
  return models;
}

}  // namespace fl::flat
