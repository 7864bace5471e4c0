// Sounds of the flat: footsteps, the jump, doors, switches, the fridge, the guitar and the alarm
// clock (whose tick and ring loop).
#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sound/synth.h"

namespace fl::assets {

namespace {

// The variant (0 to 3 in the table at the end) raises the pitch and delays the second contact, so
// the steps differ in more than their noise. Variant 3 gives a pitch factor of 1.15 and a toe at
// 0.076 s.
SoundData Footstep(int variant) {
  // Adding the variant to the hashed name gives each step its own seed. The draws below are taken
  // in order, so a new draw in the middle changes the voices after it.
  Rng rng(HashName("Footstep") + static_cast<uint64_t>(variant));
  const float pitch = 0.85f + 0.1f * variant;
  const float toe = 0.04f + 0.012f * variant;
  // The latest voice ends at toe + 0.12 s, which is 0.196 s for variant 3, so 0.22 s holds them
  // all.
  Wave w(0.22f);
  Add(w, Noise{.length = 0.16f,
               .amp = 1,
               .decay = 0.035f,
               .band = Band::Low,
               .freq = 380 * pitch,
               .freqEnd = 160 * pitch,
               .q = 0.9f,
               .seed = static_cast<uint32_t>(rng.Next())});
  Add(w, Tone{.length = 0.12f, .freq = 95 * pitch, .freqEnd = 60 * pitch, .amp = 0.5f, .decay = 0.03f});
  Add(w, Noise{.at = toe,
               .length = 0.12f,
               .amp = 0.5f,
               .decay = 0.03f,
               .band = Band::Low,
               .freq = 520 * pitch,
               .q = 0.9f,
               .seed = static_cast<uint32_t>(rng.Next())});
  // A faint scuff that leads the toe by 10 ms. With the smallest toe, 0.04 s, it still starts at
  // 0.03 s, after the beginning of the buffer.
  Add(w, Noise{.at = toe - 0.01f,
               .length = 0.08f,
               .amp = 0.12f,
               .decay = 0.02f,
               .band = Band::Pass,
               .freq = rng.Range(2000, 3200),
               .q = 0.8f,
               .seed = static_cast<uint32_t>(rng.Next())});
  return Finish(w);
}

// The variant is ignored. The parameter is there because the recipe table calls its functions with
// one.
SoundData Jump(int) {
  Wave w(0.3f);
  // With decay left at 0 the noise holds its level, so the slow attack and the long release alone
  // shape this rush of air while the band glides upwards.
  Add(w, Noise{.length = 0.3f,
               .amp = 0.5f,
               .attack = 0.04f,
               .release = 0.15f,
               .band = Band::Pass,
               .freq = 800,
               .freqEnd = 1800,
               .q = 0.9f,
               .seed = 21});
  Add(w, Noise{.length = 0.12f, .amp = 0.8f, .decay = 0.03f, .band = Band::Low, .freq = 250, .seed = 22});
  Add(w, Tone{.length = 0.15f, .freq = 120, .freqEnd = 80, .amp = 0.4f, .decay = 0.04f});
  return Finish(w);
}

// The ratios are not whole numbers, which makes the ring metallic rather than musical. At 1900 Hz
// the partials lie at 1900, 5149 and 7847 Hz, and the higher ones die sooner.
Strike Metal(float at, float freq, float amp) {
  return {at, freq, amp, {{1.0f, 0.4f, 0.05f}, {2.71f, 0.3f, 0.03f}, {4.13f, 0.2f, 0.02f}}};
}

SoundData DoorHandle(int) {
  Wave w(0.4f);
  Add(w, Noise{.length = 0.04f, .amp = 0.8f, .decay = 0.006f, .band = Band::Pass, .freq = 3000, .q = 3, .seed = 23});
  Add(w, Metal(0.0f, 1900, 0.6f));
  // The latch: this noise, the lower strike and the thump share the start 0.13 s and must be moved
  // together to stay one event.
  Add(w, Noise{.at = 0.13f,
               .length = 0.06f,
               .amp = 1,
               .decay = 0.012f,
               .band = Band::Pass,
               .freq = 1800,
               .q = 2,
               .seed = 24});
  Add(w, Metal(0.13f, 1400, 0.8f));
  Add(w, Tone{.at = 0.13f, .length = 0.1f, .freq = 160, .amp = 0.4f, .decay = 0.03f});
  return Finish(w);
}

SoundData LightSwitch(int) {
  Wave w(0.09f);
  Add(w, Noise{.length = 0.02f, .amp = 1, .decay = 0.003f, .band = Band::High, .freq = 1500, .seed = 25});
  Add(w, Tone{.length = 0.02f, .freq = 2400, .amp = 0.4f, .decay = 0.004f});
  Add(w, Noise{.length = 0.05f, .amp = 0.4f, .decay = 0.01f, .band = Band::Pass, .freq = 900, .q = 4, .seed = 26});
  // A second, weaker click 12 ms after the first, like a contact bouncing.
  Add(w,
      Noise{
          .at = 0.012f, .length = 0.015f, .amp = 0.3f, .decay = 0.002f, .band = Band::High, .freq = 2500, .seed = 27});
  return Finish(w);
}

SoundData FridgeOpen(int) {
  Wave w(0.5f);
  Add(w,
      Noise{.length = 0.2f, .amp = 0.6f, .attack = 0.01f, .decay = 0.05f, .band = Band::Low, .freq = 900, .seed = 28});
  Add(w, Tone{.length = 0.15f, .freq = 180, .freqEnd = 90, .amp = 0.4f, .decay = 0.05f});
  // A quiet hum under the whole clip. It has no decay, so it swells for 0.1 s, holds, and fades
  // over the last 0.2 s.
  Add(w, Tone{.length = 0.5f, .freq = 100, .amp = 0.08f, .attack = 0.1f, .release = 0.2f});
  Add(w, Strike{0.12f, 3200, 0.3f, {{1.0f, 0.3f, 0.04f}, {2.4f, 0.2f, 0.03f}}});
  return Finish(w);
}

SoundData FridgeClose(int) {
  Wave w(0.4f);
  Add(w, Noise{.length = 0.25f, .amp = 1, .decay = 0.06f, .band = Band::Low, .freq = 300, .seed = 29});
  Add(w, Tone{.length = 0.25f, .freq = 85, .freqEnd = 55, .amp = 0.7f, .decay = 0.06f});
  Add(w, Strike{0.03f, 2600, 0.25f, {{1.0f, 0.3f, 0.04f}, {2.7f, 0.2f, 0.025f}}});
  return Finish(w);
}

// A new strum damps the strings of the last one, so each rings only until the next.
void Strum(Wave& w, float at, float ring, std::initializer_list<int> midi, float amp, uint32_t seed) {
  float t = at;
  // List order is plucking order, 14 ms apart, so six strings spread over 70 ms. Each string takes
  // the next seed, so no two in a chord start from the same one.
  for (const int m : midi) {
    Add(w, Pluck{.at = t,
                 .length = ring,
                 .freq = MidiToHz(static_cast<float>(m)),
                 .amp = amp,
                 .brightness = 0.55f,
                 .seed = seed++});
    t += 0.014f;
  }
}

// A short fingerpicked phrase over G, C, D and back to G.
SoundData GuitarTune(int) {
  Wave w(6.2f);
  // The chords start 1.5 s apart but ring for 1.55 s, so each one overlaps the next slightly
  // instead of leaving a gap. The seeds step by hundreds to keep the chords' ranges apart.
  Strum(w, 0.0f, 1.55f, {43, 47, 50, 55, 59, 67}, 0.45f, 100);
  Strum(w, 1.5f, 1.55f, {48, 52, 55, 60, 64}, 0.45f, 200);
  Strum(w, 3.0f, 1.55f, {50, 57, 62, 66}, 0.45f, 300);
  Strum(w, 4.5f, 1.7f, {43, 47, 50, 55, 59, 67}, 0.5f, 400);
  // Pairs of start time and MIDI note. Each note belongs to the chord sounding at that moment: 62,
  // 67 and 71 are D, G and B over the G chord.
  constexpr float kPicks[][2] = {{0.6f, 62}, {0.9f, 67}, {1.2f, 71}, {2.1f, 64}, {2.4f, 67},
                                 {2.7f, 72}, {3.6f, 66}, {3.9f, 69}, {4.2f, 74}, {4.9f, 71}};
  uint32_t seed = 500;
  for (const auto& p : kPicks) {
    // Louder and brighter than the strums, so the melody stands out above them.
    Add(w, Pluck{.at = p[0], .length = 1.2f, .freq = MidiToHz(p[1]), .amp = 0.7f, .brightness = 0.75f, .seed = seed++});
  }
  return Finish(w);
}

// One tick and a softer tock a second; played faster while the player sleeps.
SoundData ClockTick(int) {
  // Longer than the 1 s loop, to leave room for a tail that FoldIntoLoop carries back to the
  // start.
  Wave w(1.1f);
  const auto tick = [](float at, float f, float amp) {
    return Strike{at, f, amp, {{1.0f, 0.6f, 0.006f}, {1.5f, 0.4f, 0.004f}, {2.3f, 0.3f, 0.003f}}};
  };
  Add(w, tick(0.0f, 2800, 1.0f));
  Add(w, Noise{.length = 0.01f, .amp = 0.4f, .decay = 0.002f, .band = Band::Pass, .freq = 4000, .q = 3, .seed = 31});
  Add(w, Tone{.length = 0.04f, .freq = 600, .amp = 0.2f, .decay = 0.008f});
  Add(w, tick(0.5f, 2200, 0.8f));
  Add(w, Noise{.at = 0.5f,
               .length = 0.01f,
               .amp = 0.3f,
               .decay = 0.002f,
               .band = Band::Pass,
               .freq = 3500,
               .q = 3,
               .seed = 32});
  Add(w, Tone{.at = 0.5f, .length = 0.04f, .freq = 520, .amp = 0.2f, .decay = 0.008f});
  // Folding comes before Finish so that the peak is measured on the summed loop. Passing true
  // skips the end fades, which would otherwise soften the tick at time 0.
  FoldIntoLoop(w, 1.0f);
  return Finish(w, true);
}

// A twin-bell alarm: the hammer rattles between the bells, then pauses.
SoundData AlarmRing(int) {
  Wave w(1.6f);
  const auto bell = [](float at, float f) {
    return Strike{at, f, 0.5f, {{1.0f, 1.0f, 0.25f}, {2.32f, 0.5f, 0.15f}, {4.1f, 0.3f, 0.08f}, {5.9f, 0.15f, 0.05f}}};
  };
  // Eleven strikes at 18 a second, alternating between two bells. The last falls at 10/18 = 0.556
  // s, which leaves the rest of the second to ring out.
  for (int i = 0; i < 11; ++i) Add(w, bell(i / 18.0f, i % 2 == 0 ? 1850.0f : 2250.0f));
  FoldIntoLoop(w, 1.0f);
  return Finish(w, true);
}

}  // namespace

// Each row gives a name, a function, its variant and a loop flag. The 0 in the last two rows only
// fills the variant's place, and their true must agree with the true passed to Finish.
std::vector<SoundRecipe> WorldSounds() {
  return {
      {"Footstep1", Footstep, 0},
      {"Footstep2", Footstep, 1},
      {"Footstep3", Footstep, 2},
      {"Footstep4", Footstep, 3},
      {"Jump", Jump},
      {"DoorHandle", DoorHandle},
      {"LightSwitch", LightSwitch},
      {"FridgeOpen", FridgeOpen},
      {"FridgeClose", FridgeClose},
      {"GuitarTune", GuitarTune},
      {"ClockTick", ClockTick, 0, true},
      {"AlarmRing", AlarmRing, 0, true},
  };
}

}  // namespace fl::assets
