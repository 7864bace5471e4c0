// The day in the flat: the clock with its hands, digits and windows, the sun, and the colours of
// a day from the deep blue of the night through a warm dawn, a bright day and an orange dusk.
#include "frame/clock.h"
#include "frame/frame_module.h"
#include "frame/lighting_manager.h"
#include "frame/lighting_preset.h"
#include "kit/flat_build.h"
#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/ui/label.h"

namespace fl {
namespace {

// Light in linear terms, before the renderer's knee: the sky's light in the rooms, and the sun's
// (or, by night, the moon's) through the windows. The night is dark but the room stays readable;
// the day is bright enough that a lamp adds a pool rather than whiteness.
Gradient AmbientOfTheDay() {
  return Gradient({
      {0.00f, Color(0.010f, 0.012f, 0.026f)},
      {0.21f, Color(0.011f, 0.013f, 0.027f)},
      {0.26f, Color(0.12f, 0.08f, 0.07f)},
      {0.33f, Color(0.22f, 0.21f, 0.21f)},
      {0.50f, Color(0.28f, 0.28f, 0.30f)},
      {0.70f, Color(0.25f, 0.24f, 0.22f)},
      {0.77f, Color(0.15f, 0.09f, 0.07f)},
      {0.84f, Color(0.016f, 0.016f, 0.032f)},
      {1.00f, Color(0.010f, 0.012f, 0.026f)},
  });
}

Gradient SunOfTheDay() {
  return Gradient({
      {0.00f, Color(0.07f, 0.085f, 0.16f)},
      {0.22f, Color(0.06f, 0.07f, 0.14f)},
      {0.26f, Color(1.50f, 0.75f, 0.38f)},
      {0.34f, Color(1.80f, 1.60f, 1.25f)},
      {0.50f, Color(1.80f, 1.72f, 1.60f)},
      {0.70f, Color(1.80f, 1.52f, 1.18f)},
      {0.76f, Color(1.60f, 0.75f, 0.38f)},
      {0.80f, Color(0.07f, 0.08f, 0.15f)},
      {1.00f, Color(0.07f, 0.085f, 0.16f)},
  });
}

}  // namespace

SceneObject& BuildDayCycle(World& world, const TimeFaces& faces) {
  SceneObject& sunObject = world.CreateObject("Sun");
  Light& sun = sunObject.AddComponent<Light>([](Light& l) { l.intensity = 1; });
  SceneObject& cycle = world.CreateObject("DayCycle");
  LightingManager& lighting = cycle.AddComponent<LightingManager>([&](LightingManager& m) {
    m.Preset = LightingPreset::Register("FlatDay", AmbientOfTheDay(), SunOfTheDay());
    m.DirectionalLight = &sun;
  });
  lighting.Validate();
  cycle.AddComponent<Clock>([&](Clock& c) {
    c.sun = &lighting;
    c.alarmClock = faces.alarmDigits;
    c.MinutesArrow = faces.minuteHand;
    c.HoursArrow = faces.hourHand;
    c.rends = faces.windows;
    c.dayMaterial = flat::Glow("FlatWindowDay", Color::FromBytes(168, 212, 246));
    c.nightMaterial = flat::Glow("FlatWindowNight", Color::FromBytes(18, 24, 52));
  });
  return cycle;
}

void ShowTimeOnScreens(SceneParts& parts) {
  Clock* clock = parts.GetComponent<Clock>(key::kDayCycle);
  clock->PhoneClock = parts.GetComponent<Label>(key::kPhoneClock);
  clock->PhoneBlockClock = parts.GetComponent<Label>(key::kPhoneBlockClock);
  clock->DesktopClock = parts.GetComponent<Label>(key::kDesktopClock);
  clock->SleepScreenClock = parts.GetComponent<Label>(key::kSleepClock);
}

}  // namespace fl
