// The day in the flat: the clock with its hands, digits and windows, the sun, and the colours of
// a day from the deep blue of the night through a warm dawn, a bright day and an orange dusk.
#include "assembly/flat.h"
#include "assembly/flat_scene.h"
#include "frame/clock.h"
#include "frame/lighting_manager.h"
#include "frame/lighting_preset.h"
#include "kit/flat_build.h"
#include "platform/core/world.h"
#include "platform/render/light.h"

namespace fl::flat {
namespace {

Gradient AmbientOfTheDay() {
  return Gradient({
      {0.00f, Color(0.10f, 0.11f, 0.19f)},
      {0.21f, Color(0.11f, 0.12f, 0.20f)},
      {0.26f, Color(0.40f, 0.31f, 0.30f)},
      {0.33f, Color(0.52f, 0.50f, 0.50f)},
      {0.50f, Color(0.58f, 0.58f, 0.60f)},
      {0.70f, Color(0.55f, 0.52f, 0.49f)},
      {0.77f, Color(0.46f, 0.31f, 0.27f)},
      {0.84f, Color(0.16f, 0.14f, 0.23f)},
      {1.00f, Color(0.10f, 0.11f, 0.19f)},
  });
}

Gradient SunOfTheDay() {
  return Gradient({
      {0.00f, Color(0.03f, 0.035f, 0.07f)},
      {0.22f, Color(0.04f, 0.04f, 0.08f)},
      {0.26f, Color(0.70f, 0.38f, 0.22f)},
      {0.34f, Color(0.64f, 0.57f, 0.47f)},
      {0.50f, Color(0.62f, 0.60f, 0.56f)},
      {0.70f, Color(0.62f, 0.55f, 0.46f)},
      {0.76f, Color(0.72f, 0.36f, 0.20f)},
      {0.80f, Color(0.06f, 0.05f, 0.10f)},
      {1.00f, Color(0.03f, 0.035f, 0.07f)},
  });
}

}  // namespace

Clock& BuildDaylight(Flat& f, World& world) {
  SceneObject& sunObject = world.CreateObject("Sun");
  Light& sun = sunObject.AddComponent<Light>([](Light& l) { l.intensity = 1; });
  SceneObject& cycle = world.CreateObject("DayCycle");
  LightingManager& lighting = cycle.AddComponent<LightingManager>([&](LightingManager& m) {
    m.Preset = LightingPreset::Register("FlatDay", AmbientOfTheDay(), SunOfTheDay());
    m.DirectionalLight = &sun;
  });
  lighting.Validate();
  return cycle.AddComponent<Clock>([&](Clock& c) {
    c.sun = &lighting;
    c.alarmClock = f.alarmDigits;
    c.MinutesArrow = f.minuteHand;
    c.HoursArrow = f.hourHand;
    c.rends = f.windows;
    c.dayMaterial = Glow("FlatWindowDay", Color::FromBytes(168, 212, 246));
    c.nightMaterial = Glow("FlatWindowNight", Color::FromBytes(18, 24, 52));
  });
}

}  // namespace fl::flat
