// Sounds of the interface: clicks, key presses, panel swipes, money, the phone, the tool wheel, upgrades.
// Clips that the game plays pitched up are voiced lower here.
#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sound/synth.h"

namespace fl::assets {

namespace {

// The ratios are not whole numbers, which is what makes the ring metallic rather than musical. A
// 2100 Hz coin also sounds near 5796, 11340 and 18753 Hz; Add leaves out a partial that reaches
// half the sample rate.
Strike Coin(float at, float freq, float amp) {
  return {at, freq, amp, {{1.0f, 1.0f, 0.09f}, {2.76f, 0.6f, 0.06f}, {5.4f, 0.35f, 0.04f}, {8.93f, 0.2f, 0.025f}}};
}

// Close to whole-number ratios, so it has a clear pitch, with a slightly off 4.2 for sparkle. The
// upper partials decay faster, in proportion to decay.
Strike Chime(float at, float freq, float amp, float decay) {
  return {at,
          freq,
          amp,
          {{1.0f, 1.0f, decay}, {2.0f, 0.3f, decay * 0.6f}, {3.0f, 0.12f, decay * 0.4f}, {4.2f, 0.06f, decay * 0.25f}}};
}

// A short tone sliding from 700 to 520 Hz is the body; the quieter triangle and the 0.01 s of high
// noise only sharpen its start.
SoundData ButtonClick(int) {
  Wave w(0.07f);
  Add(w, Tone{.length = 0.07f, .freq = 700, .freqEnd = 520, .amp = 1, .decay = 0.018f});
  Add(w, Tone{.length = 0.03f, .freq = 1400, .amp = 0.3f, .decay = 0.008f, .shape = Shape::Triangle});
  Add(w, Noise{.length = 0.01f, .amp = 0.3f, .decay = 0.002f, .band = Band::High, .freq = 2000, .seed = 11});
  return Finish(w);
}

// Mostly noise in a narrow band around 3500 Hz, with a decay of 4 ms, so it sounds drier than a
// tonal click.
SoundData MouseClick(int) {
  Wave w(0.05f);
  Add(w, Noise{.length = 0.04f, .amp = 1, .decay = 0.004f, .band = Band::Pass, .freq = 3500, .q = 2, .seed = 12});
  Add(w, Tone{.length = 0.03f, .freq = 1800, .amp = 0.4f, .decay = 0.006f});
  return Finish(w);
}

// A key of the computer's keyboard going down: a soft knock under a short plastic tick.
SoundData KeyPress(int) {
  Wave w(0.06f);
  Add(w, Tone{.length = 0.05f, .freq = 260, .freqEnd = 180, .amp = 0.7f, .decay = 0.012f});
  Add(w,
      Noise{.length = 0.025f, .amp = 0.8f, .decay = 0.004f, .band = Band::Pass, .freq = 2600, .q = 1.5f, .seed = 41});
  return Finish(w);
}

// The attack and release together take 0.3 of the 0.32 s, so the level swells and falls with
// almost no hold, while the band climbs from 500 to 2200 Hz. The low noise adds some weight below
// it.
SoundData PanelSwipe(int) {
  Wave w(0.32f);
  Add(w, Noise{.length = 0.32f,
               .amp = 1,
               .attack = 0.12f,
               .release = 0.18f,
               .band = Band::Pass,
               .freq = 500,
               .freqEnd = 2200,
               .q = 1.2f,
               .seed = 13});
  Add(w,
      Noise{.length = 0.3f, .amp = 0.3f, .attack = 0.1f, .release = 0.16f, .band = Band::Low, .freq = 400, .seed = 14});
  return Finish(w);
}

// Three coins at uneven times and pitches, the later ones quieter, so that they sound dropped
// rather than played.
SoundData Income(int) {
  Wave w(0.75f);
  Add(w, Coin(0.0f, 2100, 1.0f));
  Add(w, Coin(0.09f, 2500, 0.85f));
  Add(w, Coin(0.2f, 2300, 0.6f));
  // Each coin gets a tick at its own start time, so these times must match the ones above. The
  // seed is derived from the time, giving 15, 105 and 215, which keeps the ticks from being
  // identical.
  for (const float at : {0.0f, 0.09f, 0.2f}) {
    Add(w, Noise{.at = at,
                 .length = 0.02f,
                 .amp = 0.25f,
                 .decay = 0.003f,
                 .band = Band::High,
                 .freq = 5000,
                 .seed = static_cast<uint32_t>(at * 1000) + 15});
  }
  return Finish(w);
}

// A knock of noise and a falling tone comes first; when it is over, at 0.06 s, two chimes a fifth
// apart ring together.
SoundData Purchase(int) {
  Wave w(0.8f);
  Add(w, Noise{.length = 0.05f, .amp = 0.7f, .decay = 0.01f, .band = Band::Pass, .freq = 1500, .q = 1.5f, .seed = 16});
  Add(w, Tone{.length = 0.06f, .freq = 300, .freqEnd = 200, .amp = 0.5f, .decay = 0.02f});
  Add(w, Chime(0.06f, 1318.5f, 0.8f, 0.35f));
  Add(w, Chime(0.06f, 1975.5f, 0.6f, 0.3f));
  return Finish(w);
}

SoundData PhoneVibration(int) {
  Wave w(0.42f);
  Add(w, Tone{.length = 0.42f, .freq = 165, .amp = 0.6f, .attack = 0.02f, .release = 0.06f, .shape = Shape::Saw});
  Add(w, Tone{.length = 0.42f, .freq = 330, .amp = 0.2f, .attack = 0.02f, .release = 0.06f, .shape = Shape::Square});
  // Takes the buzz off the saw and square, leaving a dull hum. An end frequency of 0 holds the
  // cutoff at 900 Hz.
  Filter(w, Band::Low, 900, 0, 0.8f);
  // The rattle of the motor: 28 dips a second, down to 0.65 of the level.
  Tremolo(w, 28, 0.35f);
  return Finish(w);
}

// A click, then two rising notes a fifth apart. The second starts at 0.09 s while the first still
// sounds until 0.22 s, so they blend.
SoundData PhoneUnlock(int) {
  Wave w(0.45f);
  Add(w, Noise{.length = 0.01f, .amp = 0.4f, .decay = 0.003f, .band = Band::High, .freq = 3000, .seed = 17});
  Add(w, Tone{.at = 0.02f,
              .length = 0.2f,
              .freq = 659.3f,
              .amp = 0.7f,
              .decay = 0.08f,
              .release = 0.05f,
              .shape = Shape::Triangle});
  Add(w, Tone{.at = 0.09f,
              .length = 0.34f,
              .freq = 987.8f,
              .amp = 0.8f,
              .decay = 0.12f,
              .release = 0.08f,
              .shape = Shape::Triangle});
  return Finish(w);
}

SoundData NewMessage(int) {
  Wave w(0.65f);
  // The 3.93 partial decays in 0.03 s against 0.2 s for the fundamental, so it is heard only as
  // the knock of the mallet.
  const auto mallet = [](float at, float f) {
    return Strike{at, f, 1.0f, {{1.0f, 1.0f, 0.2f}, {2.0f, 0.2f, 0.12f}, {3.93f, 0.15f, 0.03f}}};
  };
  Add(w, mallet(0.0f, 784.0f));
  Add(w, mallet(0.12f, 1174.7f));
  return Finish(w);
}

SoundData ToolWheel(int) {
  Wave w(0.09f);
  Add(w, Tone{.length = 0.07f, .freq = 300, .freqEnd = 600, .amp = 1, .decay = 0.025f});
  Add(w, Noise{.length = 0.04f, .amp = 0.3f, .decay = 0.01f, .band = Band::Low, .freq = 1200, .seed = 18});
  return Finish(w);
}

// A quick upward slide from 500 to 1100 Hz, with a soft triangle at 1000 Hz joining at 0.04 s to
// settle the pitch.
SoundData ColorSelect(int) {
  Wave w(0.15f);
  Add(w, Tone{.length = 0.1f, .freq = 500, .freqEnd = 1100, .amp = 1, .decay = 0.04f});
  Add(w, Tone{.at = 0.04f, .length = 0.1f, .freq = 1000, .amp = 0.35f, .decay = 0.03f, .shape = Shape::Triangle});
  return Finish(w);
}

SoundData Upgrade(int) {
  Wave w(1.3f);
  Add(w, Tone{.length = 0.5f,
              .freq = 200,
              .freqEnd = 800,
              .amp = 0.35f,
              .attack = 0.05f,
              .release = 0.2f,
              .shape = Shape::Saw});
  // Must stay before the layers below: it works on everything in w so far, which here is only the
  // rising saw. The last two arguments limit it to the first 0.5 s, the length of that saw.
  Filter(w, Band::Low, 2000, 0, 0.7f, 0, 0.5f);
  constexpr float kArp[] = {523.3f, 659.3f, 784.0f, 1046.5f};
  for (int i = 0; i < 4; ++i) {
    Add(w, Tone{.at = 0.09f * i,
                .length = 0.3f,
                .freq = kArp[i],
                .amp = 0.5f,
                .decay = 0.25f,
                .release = 0.1f,
                .shape = Shape::Triangle});
  }
  // The chord follows the four arpeggio notes on the next step, 4 * 0.09 = 0.36 s, together with
  // the shimmer of high noise.
  for (const float f : {1046.5f, 1318.5f, 1568.0f}) Add(w, Chime(0.36f, f, 0.45f, 0.5f));
  Add(w, Noise{.at = 0.36f, .length = 0.9f, .amp = 0.12f, .decay = 0.3f, .band = Band::High, .freq = 6000, .seed = 19});
  return Finish(w);
}

}  // namespace

// The order is free, because the catalogue sorts the entries by name.
std::vector<SoundRecipe> InterfaceSounds() {
  return {
      {"ButtonClick", ButtonClick}, {"MouseClick", MouseClick}, {"PanelSwipe", PanelSwipe},
      {"Income", Income},           {"Purchase", Purchase},     {"PhoneVibration", PhoneVibration},
      {"PhoneUnlock", PhoneUnlock}, {"NewMessage", NewMessage}, {"ToolWheel", ToolWheel},
      {"ColorSelect", ColorSelect}, {"Upgrade", Upgrade},       {"KeyPress", KeyPress},
  };
}

}  // namespace fl::assets
