// Sounds of the household tasks: eating, drinking, the toilet, washing and the yawn of bedtime.
#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sound/synth.h"

namespace fl::assets {

namespace {

// A bite: a quick cluster of crackles over a soft chewing thud.
void Bite(Wave& w, float at, Rng& rng) {
  // The crackles start at random within 0.12 s and each lasts 0.03 s, so a bite is over 0.15 s
  // after at. They draw from the caller's generator, which is what makes successive bites differ.
  for (int i = 0; i < 26; ++i) {
    Add(w, Noise{.at = at + rng.Range(0, 0.12f),
                 .length = 0.03f,
                 .amp = rng.Range(0.3f, 1.0f),
                 .decay = rng.Range(0.004f, 0.01f),
                 .band = Band::Pass,
                 .freq = rng.Range(1500, 4500),
                 .q = 1.2f,
                 .seed = static_cast<uint32_t>(rng.Next())});
  }
  Add(w, Tone{.at = at, .length = 0.1f, .freq = 140, .amp = 0.2f, .decay = 0.03f});
}

// One generator runs through all three bites. Seeding a new one for each bite would repeat the
// same crackle three times.
SoundData Eating(int) {
  Rng rng("Eating");
  Wave w(1.0f);
  for (const float at : {0.0f, 0.33f, 0.66f}) Bite(w, at, rng);
  return Finish(w);
}

// Each gulp is a tone dropping from 420 to 180 Hz with narrow noise falling beside it, then a
// small tick 0.16 s after the start.
SoundData Drinking(int) {
  Wave w(1.1f);
  // Goes up by one for each noise layer, giving 40 to 45 over the three gulps, so no two layers
  // share the same noise.
  uint32_t seed = 40;
  for (const float at : {0.05f, 0.4f, 0.75f}) {
    Add(w, Tone{.at = at, .length = 0.14f, .freq = 420, .freqEnd = 180, .amp = 0.8f, .attack = 0.01f, .decay = 0.05f});
    Add(w, Noise{.at = at,
                 .length = 0.14f,
                 .amp = 0.4f,
                 .attack = 0.01f,
                 .decay = 0.05f,
                 .band = Band::Pass,
                 .freq = 600,
                 .freqEnd = 300,
                 .q = 4,
                 .seed = seed++});
    Add(w, Noise{.at = at + 0.16f,
                 .length = 0.02f,
                 .amp = 0.15f,
                 .decay = 0.004f,
                 .band = Band::Pass,
                 .freq = 1200,
                 .q = 2,
                 .seed = seed++});
  }
  return Finish(w);
}

// Scatters count short blips between from and to. Each one rises to 1.5 times its starting pitch,
// 800 to 1200 Hz for example, and that upward chirp is what reads as a bubble. The start time is
// random but the length comes on top, so a blip may end up to 0.06 s after to.
void Bubbles(Wave& w, Rng& rng, int count, float from, float to, float low, float high, float amp) {
  for (int i = 0; i < count; ++i) {
    const float f = rng.Range(low, high);
    Add(w, Tone{.at = rng.Range(from, to),
                .length = rng.Range(0.03f, 0.06f),
                .freq = f,
                .freqEnd = f * 1.5f,
                .amp = amp * rng.Range(0.4f, 1.0f),
                .attack = 0.003f,
                .decay = 0.015f});
  }
}

// A steady band of noise makes the stream, and 40 bubbles over its first 1.2 s break it up. Both
// fade out before the clip ends.
SoundData Pouring(int) {
  Rng rng("Pouring");
  Wave w(1.4f);
  Add(w, Noise{.length = 1.4f,
               .amp = 0.5f,
               .attack = 0.1f,
               .release = 0.3f,
               .band = Band::Pass,
               .freq = 1200,
               .q = 1.0f,
               .seed = 41});
  Bubbles(w, rng, 40, 0.05f, 1.2f, 800, 2000, 0.3f);
  return Finish(w);
}

// A click for the lever, then a rush of noise whose low-pass falls from 2000 to 700 Hz as the
// water runs out. Low bubbles join only from 0.7 s on, for the gurgle of the drain.
SoundData Flush(int) {
  Rng rng("Flush");
  Wave w(1.5f);
  Add(w, Noise{.length = 0.02f, .amp = 0.4f, .decay = 0.004f, .band = Band::High, .freq = 2500, .seed = 42});
  Add(w, Noise{.at = 0.05f,
               .length = 1.45f,
               .amp = 1,
               .attack = 0.08f,
               .release = 0.6f,
               .band = Band::Low,
               .freq = 2000,
               .freqEnd = 700,
               .q = 0.7f,
               .seed = 43});
  // Kept apart from w because the tremolo must pulse the swirl alone. It is 1.45 s long and mixed
  // in at 0.05 s, so it fills the 1.5 s clip exactly.
  Wave swirl(1.45f);
  Add(swirl, Noise{.length = 1.45f,
                   .amp = 0.6f,
                   .attack = 0.2f,
                   .release = 0.5f,
                   .band = Band::Pass,
                   .freq = 400,
                   .freqEnd = 250,
                   .q = 0.8f,
                   .seed = 44});
  Tremolo(swirl, 6, 0.5f);
  w.Mix(swirl, 0.05f);
  Bubbles(w, rng, 24, 0.7f, 1.3f, 200, 500, 0.35f);
  return Finish(w);
}

SoundData Sponge(int) {
  Rng rng("Sponge");
  Wave w(0.45f);
  Add(w, Noise{.length = 0.45f,
               .amp = 0.8f,
               .attack = 0.06f,
               .release = 0.12f,
               .band = Band::Pass,
               .freq = 1800,
               .q = 0.7f,
               .seed = 45});
  // Makes the strokes: 14 pulses a second for 0.45 s is about six, each dipping to 0.3 of the
  // level. It comes before the low noise and the bubbles so that those stay steady underneath.
  Tremolo(w, 14, 0.7f);
  Add(w,
      Noise{.length = 0.4f, .amp = 0.3f, .attack = 0.05f, .release = 0.1f, .band = Band::Low, .freq = 700, .seed = 46});
  Bubbles(w, rng, 10, 0.05f, 0.35f, 1500, 3000, 0.1f);
  return Finish(w);
}

// A voiced "aah-oh": a gliding buzz shaped by three moving formants, and a breath.
SoundData Yawn(int) {
  Wave source(1.4f);
  Add(source, Tone{.length = 0.5f,
                   .freq = 190,
                   .freqEnd = 270,
                   .amp = 1,
                   .attack = 0.25f,
                   .release = 0.08f,
                   .shape = Shape::Saw,
                   .vibratoHz = 5,
                   .vibratoSemitones = 0.15f});
  // Enters over 0.08 s, as long as the first glide takes to fade, and starts at the 270 Hz where
  // that one ended. The overlap joins the two into a single voice.
  Add(source, Tone{.at = 0.42f,
                   .length = 0.98f,
                   .freq = 270,
                   .freqEnd = 140,
                   .amp = 1,
                   .attack = 0.08f,
                   .release = 0.55f,
                   .shape = Shape::Saw,
                   .vibratoHz = 4.5f,
                   .vibratoSemitones = 0.2f});
  Wave w(1.4f);
  struct Formant {
    float from, to, gain, q;
  };
  // The three bands run side by side, each on a fresh copy of the source. Filtering one after
  // another would leave almost nothing, since each band rejects the others' range. The centres
  // slide downwards, the first from 700 to 450 Hz, which turns the vowel from "aah" to "oh".
  for (const Formant f : {Formant{700, 450, 1.0f, 6}, Formant{1150, 800, 0.6f, 8}, Formant{2600, 2500, 0.25f, 10}}) {
    Wave band = source;
    Filter(band, Band::Pass, f.from, f.to, f.q);
    w.Mix(band, 0, f.gain);
  }
  Add(w, Noise{.length = 1.4f,
               .amp = 0.04f,
               .attack = 0.3f,
               .release = 0.6f,
               .band = Band::Pass,
               .freq = 1500,
               .q = 0.7f,
               .seed = 47});
  return Finish(w);
}

}  // namespace

// The names are what the catalogue sorts and looks up; variant and loopable keep the defaults of
// SoundRecipe.
std::vector<SoundRecipe> HouseholdSounds() {
  return {
      {"Eating", Eating}, {"Drinking", Drinking}, {"Pouring", Pouring},
      {"Flush", Flush},   {"Sponge", Sponge},     {"Yawn", Yawn},
  };
}

}  // namespace fl::assets
