// Sounds of the games on the screens: the slot machine, the stream cards, the end of a stream,
// the crash screen, the hacker attack and the team fights.
#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sound/synth.h"

namespace fl::assets {

namespace {

// Each partial is a frequency ratio, a gain and a decay time. At 440 Hz this rings at 440, 880 and
// 1320 Hz, and the upper two die away sooner, so the strike starts bright and ends nearly pure.
Strike Bell(float at, float freq, float amp, float decay) {
  return {at, freq, amp, {{1.0f, 1.0f, decay}, {2.0f, 0.3f, decay * 0.5f}, {3.0f, 0.1f, decay * 0.35f}}};
}

// Starts one note every step seconds and lets them ring over each other: with decay 0.1 a note
// lasts 0.3 s while the next begins 0.07 s later. Three decay times bring a note down to about 5%
// before its end, so the short release has little left to fade. Notes that run past the end of w
// are clipped by Add.
void Arpeggio(Wave& w, std::initializer_list<float> notes, float step, float amp, float decay) {
  float at = 0;
  for (const float f : notes) {
    Add(w, Tone{.at = at,
                .length = decay * 3,
                .freq = f,
                .amp = amp,
                .decay = decay,
                .release = 0.05f,
                .shape = Shape::Triangle});
    // A quarter-strength square on the same pitch adds edge to the onset; its shorter decay leaves
    // the triangle to carry the tail.
    Add(w, Tone{.at = at,
                .length = decay * 2,
                .freq = f,
                .amp = amp * 0.25f,
                .decay = decay * 0.6f,
                .release = 0.05f,
                .shape = Shape::Square});
    at += step;
  }
}

// A falling thud gives the weight, band-passed noise the clack and a short 900 Hz strike the ring
// of metal. The noise seed is fixed, so the clip comes out the same on each call.
SoundData SlotStop(int) {
  Wave w(0.12f);
  Add(w, Tone{.length = 0.1f, .freq = 220, .freqEnd = 140, .amp = 0.8f, .decay = 0.02f});
  Add(w, Noise{.length = 0.05f, .amp = 0.6f, .decay = 0.008f, .band = Band::Pass, .freq = 1200, .q = 1.5f, .seed = 51});
  Add(w, Strike{0.0f, 900, 0.3f, {{1.0f, 1.0f, 0.02f}}});
  return Finish(w);
}

SoundData ShortWin(int) {
  Wave w(0.8f);
  Arpeggio(w, {523.3f, 659.3f, 784.0f}, 0.07f, 0.6f, 0.1f);
  // The top note falls on the beat after the arpeggio: three notes 0.07 s apart put the fourth at
  // 0.21 s. It ends at 0.76 s, inside the 0.8 s buffer, so its release is heard in full.
  Add(w, Tone{.at = 0.21f,
              .length = 0.55f,
              .freq = 1046.5f,
              .amp = 0.6f,
              .decay = 0.3f,
              .release = 0.15f,
              .shape = Shape::Triangle,
              .vibratoHz = 6,
              .vibratoSemitones = 0.2f});
  return Finish(w);
}

// Five arpeggio notes at 0.07 s steps lead into a held chord at 5 * 0.07 = 0.35 s, with random
// bells scattered over it.
SoundData LongWin(int) {
  // Seeded from a fixed name, so the random bells land in the same places each time the clip is
  // made.
  Rng rng("LongWin");
  Wave w(1.5f);
  Arpeggio(w, {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f}, 0.07f, 0.55f, 0.1f);
  for (const float f : {523.3f, 659.3f, 784.0f, 1046.5f}) {
    Add(w, Tone{.at = 0.35f,
                .length = 0.9f,
                .freq = f,
                .amp = 0.3f,
                .attack = 0.02f,
                .decay = 0.6f,
                .release = 0.3f,
                .shape = Shape::Square,
                .vibratoHz = 5.5f,
                .vibratoSemitones = 0.15f});
  }
  // Starts at 0.35 s, so the arpeggio's attacks stay unfiltered; only the chord and the note tails
  // under it grow darker. The bells are added afterwards to keep their high partials out of this
  // low-pass.
  Filter(w, Band::Low, 4000, 2500, 0.7f, 0.35f);
  for (int i = 0; i < 12; ++i) Add(w, Bell(rng.Range(0.4f, 1.3f), rng.Range(2000, 3500), 0.2f, 0.08f));
  return Finish(w);
}

// Two bells a fifth apart, the second 0.06 s later and louder, so the pair reads as a step up.
// Their tails are longer than the buffer and are cut at its end, where the fade in Finish has to
// smooth them.
SoundData CardSuccess(int) {
  Wave w(0.32f);
  Add(w, Bell(0.0f, 440.0f, 0.8f, 0.12f));
  Add(w, Bell(0.06f, 659.3f, 1.0f, 0.12f));
  return Finish(w);
}

// Two overlapping squares both slide down, the second entering lower at 0.08 s. The low-pass
// closes from 1200 to 600 Hz over the whole clip, so the tone dulls as the pitch drops.
SoundData CardFailure(int) {
  Wave w(0.4f);
  Add(w, Tone{.length = 0.3f,
              .freq = 220,
              .freqEnd = 140,
              .amp = 0.5f,
              .decay = 0.15f,
              .release = 0.08f,
              .shape = Shape::Square});
  Add(w, Tone{.at = 0.08f,
              .length = 0.3f,
              .freq = 165,
              .freqEnd = 110,
              .amp = 0.5f,
              .decay = 0.15f,
              .release = 0.1f,
              .shape = Shape::Square});
  Filter(w, Band::Low, 1200, 600, 0.9f);
  return Finish(w);
}

SoundData CardTilt(int) {
  Wave w(0.06f);
  Add(w, Tone{.length = 0.05f, .freq = 600, .amp = 1, .decay = 0.01f});
  Add(w, Noise{.length = 0.02f, .amp = 0.4f, .decay = 0.003f, .band = Band::High, .freq = 2000, .seed = 52});
  return Finish(w);
}

// Two noise bands sweep upwards for the movement of air: a quick bright one and a slower, lower
// one. The tick at 0.15 s marks the card landing.
SoundData CardFlip(int) {
  Wave w(0.25f);
  Add(w, Noise{.length = 0.12f,
               .amp = 0.8f,
               .attack = 0.01f,
               .decay = 0.04f,
               .band = Band::Pass,
               .freq = 2500,
               .freqEnd = 5000,
               .q = 1,
               .seed = 53});
  Add(w, Noise{.length = 0.2f,
               .amp = 0.4f,
               .attack = 0.05f,
               .release = 0.1f,
               .band = Band::Pass,
               .freq = 800,
               .freqEnd = 2000,
               .q = 1,
               .seed = 54});
  Add(w,
      Noise{.at = 0.15f, .length = 0.02f, .amp = 0.5f, .decay = 0.003f, .band = Band::High, .freq = 3000, .seed = 55});
  return Finish(w);
}

// A short G major chord resolves to a long C major one at 0.2 s. Each note of the second chord is
// doubled, a saw with vibrato over a plain triangle, so the pitch shimmers around a steady centre.
SoundData StreamComplete(int) {
  Wave w(1.3f);
  for (const float f : {392.0f, 493.9f, 587.3f}) {
    Add(w, Tone{.length = 0.16f, .freq = f, .amp = 0.35f, .decay = 0.1f, .release = 0.05f, .shape = Shape::Saw});
  }
  for (const float f : {523.3f, 659.3f, 784.0f, 1046.5f}) {
    Add(w, Tone{.at = 0.2f,
                .length = 1.05f,
                .freq = f,
                .amp = 0.3f,
                .attack = 0.01f,
                .decay = 0.7f,
                .release = 0.4f,
                .shape = Shape::Saw,
                .vibratoHz = 5,
                .vibratoSemitones = 0.1f});
    Add(w, Tone{.at = 0.2f,
                .length = 1.05f,
                .freq = f,
                .amp = 0.3f,
                .decay = 0.5f,
                .release = 0.4f,
                .shape = Shape::Triangle});
  }
  Filter(w, Band::Low, 3500, 1800, 0.7f);
  // Added after the low-pass, which closes from 3500 to 1800 Hz and would remove nearly all of
  // this noise above 5000 Hz.
  Add(w, Noise{.at = 0.2f, .length = 1.0f, .amp = 0.2f, .decay = 0.4f, .band = Band::High, .freq = 5000, .seed = 56});
  return Finish(w);
}

SoundData Crash(int) {
  Rng rng("Crash");
  Wave w(1.2f);
  Add(w, Tone{.length = 0.9f, .freq = 110, .amp = 0.5f, .release = 0.2f, .shape = Shape::Square});
  // 6 Hz above the tone before it, so the two beat against each other about six times a second and
  // sound broken.
  Add(w, Tone{.length = 0.9f, .freq = 116, .amp = 0.5f, .release = 0.2f, .shape = Shape::Square});
  Add(w,
      Tone{.at = 0.2f, .length = 0.95f, .freq = 400, .freqEnd = 40, .amp = 0.4f, .release = 0.3f, .shape = Shape::Saw});
  for (int i = 0; i < 6; ++i) {
    // The braced initialisers run in order, so each burst draws its start, length, frequency and
    // seed in that sequence. Adding or moving a draw changes this burst and the ones after it.
    Add(w, Noise{.at = rng.Range(0, 0.7f),
                 .length = rng.Range(0.02f, 0.05f),
                 .amp = 0.6f,
                 .band = Band::Pass,
                 .freq = rng.Range(800, 3000),
                 .q = 1,
                 .seed = static_cast<uint32_t>(rng.Next())});
  }
  // Distorting the whole mix at once makes the layers grind against each other. The low-pass has
  // to follow, because it trims the harsh harmonics that the distortion creates.
  Saturate(w, 2.0f);
  Filter(w, Band::Low, 3000, 0, 0.7f);
  return Finish(w);
}

// Fourteen random blips, 0.07 s apart and the last at 0.91 s, run over a rising sweep and a
// pulsing hiss.
SoundData HackingLaunch(int) {
  Rng rng("HackingLaunch");
  Wave w(1.3f);
  for (int i = 0; i < 14; ++i) {
    Add(w, Tone{.at = 0.07f * i,
                .length = 0.04f,
                .freq = rng.Range(600, 2400),
                .amp = 0.3f,
                .release = 0.01f,
                .shape = Shape::Square});
  }
  // The sweep gets its own buffer so that its opening filter does not touch the blips already in
  // w.
  Wave sweep(1.3f);
  Add(sweep, Tone{.length = 1.25f,
                  .freq = 100,
                  .freqEnd = 1200,
                  .amp = 0.5f,
                  .attack = 0.2f,
                  .release = 0.2f,
                  .shape = Shape::Saw});
  Filter(sweep, Band::Low, 500, 4000, 1.5f);
  w.Mix(sweep, 0);
  Wave hiss(1.3f);
  Add(hiss,
      Noise{
          .length = 1.3f, .amp = 0.15f, .attack = 0.3f, .release = 0.3f, .band = Band::High, .freq = 4000, .seed = 57});
  // Twelve pulses a second, each dipping to 1 - 0.8 = 0.2 of the level. The separate buffer keeps
  // the pulsing off the sweep and the blips.
  Tremolo(hiss, 12, 0.8f);
  w.Mix(hiss, 0);
  return Finish(w);
}

// Four blips step down through 1600, 1300, 1000 and 700 Hz, the last ending at 0.19 s, just before
// the chord enters.
SoundData HackingResults(int) {
  Wave w(0.9f);
  for (int i = 0; i < 4; ++i) {
    Add(w, Tone{.at = 0.05f * i,
                .length = 0.04f,
                .freq = 1600.0f - 300.0f * i,
                .amp = 0.3f,
                .release = 0.01f,
                .shape = Shape::Square});
  }
  for (const float f : {220.0f, 330.0f, 440.0f}) {
    Add(w,
        Tone{
            .at = 0.2f, .length = 0.65f, .freq = f, .amp = 0.35f, .decay = 0.3f, .release = 0.2f, .shape = Shape::Saw});
  }
  // Begins with the chord at 0.2 s, so the blips keep their full brightness while the chord closes
  // from 1800 to 400 Hz.
  Filter(w, Band::Low, 1800, 400, 1.2f, 0.2f);
  return Finish(w);
}

// An impact in three bands: a low-passed thump, a falling tone for the body and a high click that
// is gone within a few hundredths of a second and gives the hit its edge.
SoundData TeamHit(int) {
  Wave w(0.25f);
  Add(w, Noise{.length = 0.15f, .amp = 1, .decay = 0.03f, .band = Band::Low, .freq = 800, .seed = 58});
  Add(w, Tone{.length = 0.2f, .freq = 150, .freqEnd = 60, .amp = 0.8f, .decay = 0.05f});
  Add(w, Noise{.length = 0.03f, .amp = 0.5f, .decay = 0.006f, .band = Band::High, .freq = 2500, .seed = 59});
  return Finish(w);
}

SoundData TeamWin(int) {
  Wave w(1.2f);
  Arpeggio(w, {392.0f, 523.3f, 659.3f, 784.0f}, 0.1f, 0.55f, 0.1f);
  // Lands one step after the four arpeggio notes, at 4 * 0.1 = 0.4 s. The square below plays an
  // octave lower to fill out the same moment.
  Add(w, Tone{.at = 0.4f,
              .length = 0.75f,
              .freq = 1046.5f,
              .amp = 0.55f,
              .attack = 0.01f,
              .decay = 0.5f,
              .release = 0.25f,
              .shape = Shape::Triangle,
              .vibratoHz = 6,
              .vibratoSemitones = 0.2f});
  Add(w, Tone{.at = 0.4f,
              .length = 0.75f,
              .freq = 523.3f,
              .amp = 0.3f,
              .decay = 0.5f,
              .release = 0.25f,
              .shape = Shape::Square});
  Filter(w, Band::Low, 3000, 0, 0.7f, 0.4f);
  return Finish(w);
}

}  // namespace

// The functions above are local to this file, so a sound can be reached only through its entry
// here. Their unused int parameter is there to match the make pointer in SoundRecipe.
std::vector<SoundRecipe> GameSounds() {
  return {
      {"SlotStop", SlotStop},
      {"ShortWin", ShortWin},
      {"LongWin", LongWin},
      {"CardSuccess", CardSuccess},
      {"CardFailure", CardFailure},
      {"CardTilt", CardTilt},
      {"CardFlip", CardFlip},
      {"StreamComplete", StreamComplete},
      {"Crash", Crash},
      {"HackingLaunch", HackingLaunch},
      {"HackingResults", HackingResults},
      {"TeamHit", TeamHit},
      {"TeamWin", TeamWin},
  };
}

}  // namespace fl::assets
