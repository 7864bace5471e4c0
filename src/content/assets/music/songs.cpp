// The twelve songs of the music player and the three loops behind streams, each its own key, tempo
// and band.
#include "content/assets/music/arrange.h"
#include "content/assets/recipes.h"

namespace fl::assets {

namespace {

// Pitches and overtones can reach 11025 Hz at this rate, and one render block of 16384 frames
// lasts about 0.74 seconds.
constexpr int kMusicRate = 22050;

// Chord roots count scale degrees from 0, so with tonic 60 the verse runs C, A minor, F, G and the
// chorus F, G, E minor, A minor. An eight-bar section has room for a four-chord line twice. The
// seed is hashed from a fixed name, so the plan is the same at each call.
SongPlan MorningCoffee() {
  SongPlan p;
  p.seed = HashName("Song1");
  p.tonic = 60, p.mode = Mode::Major, p.bpm = 96;
  p.verse = {0, 5, 3, 4}, p.chorus = {3, 4, 2, 5};
  p.comp = Comp::Broken, p.compPart = {Voice::EPiano, 0.2f, 0.25f};
  p.lift = Comp::Pad, p.liftPart = {Voice::Strings, 0.1f, 0.35f};
  p.bass = BassLine::Roots, p.bassPart = {Voice::Bass, 0.42f, 0.05f};
  p.lead = {Voice::Flute, 0.3f, 0.3f}, p.leadLow = 67, p.leadHigh = 86;
  p.verseRhythm = 0, p.chorusRhythm = 3;
  // The kit's slots are named for their usual job, not their sound: here a rim plays the snare
  // line, a shaker the hat line and the closed hat the extra one. The order is four patterns,
  // their three voices (the kick has no choice), then the kit's gain.
  p.drums = {"x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.",
             Voice::Rim,         Voice::Shaker,      Voice::HatClosed,   0.8f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'B', 4}, {'C', 8}, {'O', 4}};
  return p;
}

SongPlan NightDrive() {
  SongPlan p;
  p.seed = HashName("Song2");
  p.tonic = 57, p.mode = Mode::Minor, p.bpm = 108;
  // In A minor the verse is A minor, F, C, G. The chorus, D minor, F, G, A minor, saves the tonic
  // for its last bar.
  p.verse = {0, 5, 2, 6}, p.chorus = {3, 5, 6, 0};
  p.comp = Comp::Pad, p.compPart = {Voice::Pad, 0.22f, 0.4f};
  p.lift = Comp::Arp, p.liftPart = {Voice::Pluck, 0.14f, 0.3f};
  p.bass = BassLine::Pulse, p.bassPart = {Voice::SynthBass, 0.36f, 0.02f};
  p.lead = {Voice::Lead, 0.22f, 0.3f}, p.leadLow = 64, p.leadHigh = 84, p.echo = true;
  p.verseRhythm = 2, p.chorusRhythm = 1;
  // The kick takes steps 0, 4, 8 and 12, the four beats, and the hat the eighths halfway between,
  // steps 2, 6, 10 and 14, so the two never strike together.
  p.drums = {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "x.x.x.x.x.x.x.x.",
             Voice::Clap,        Voice::HatClosed,   Voice::Shaker,      1.0f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'V', 8}, {'C', 8}, {'O', 4}};
  return p;
}

SongPlan LazySunday() {
  SongPlan p;
  p.seed = HashName("Song3");
  // Swing of 0.55 moves the half-beat from 0.5 to about 0.592. At 78 beats per minute that makes
  // an off-beat eighth some 70 ms late.
  p.tonic = 65, p.mode = Mode::Major, p.bpm = 78, p.swing = 0.55, p.sevenths = true;
  // With sevenths on, each root stacks four notes of the scale: 1, 4, 0 in F major are G minor 7,
  // C7 and F major 7, a two-five-one, and D minor 7 follows.
  p.verse = {1, 4, 0, 5}, p.chorus = {3, 2, 1, 4};
  // The chords fall on steps 0, 6 and 10. The last two are off-beat eighths, so the swing above
  // delays them while the first stays on the beat.
  p.comp = Comp::Stabs, p.compPart = {Voice::EPiano, 0.24f, 0.3f}, p.stabs = "x.....x...x.....";
  p.lift = Comp::Pad, p.liftPart = {Voice::Strings, 0.08f, 0.35f};
  p.bass = BassLine::Roots, p.bassPart = {Voice::Bass, 0.42f, 0.05f};
  p.lead = {Voice::Bell, 0.22f, 0.35f}, p.leadLow = 72, p.leadHigh = 89;
  p.verseRhythm = 3, p.chorusRhythm = 4;
  p.drums = {"x......x..x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "......x.......x.",
             Voice::Snare,       Voice::HatClosed,   Voice::Rim,         0.85f};
  p.form = {{'I', 2}, {'V', 8}, {'C', 8}, {'V', 8}, {'O', 4}};
  return p;
}

SongPlan SunnyMarket() {
  SongPlan p;
  p.seed = HashName("Song4");
  p.tonic = 62, p.mode = Mode::Major, p.bpm = 124;
  p.verse = {0, 4, 5, 3}, p.chorus = {3, 0, 4, 5};
  p.comp = Comp::Offbeat, p.compPart = {Voice::Organ, 0.16f, 0.2f};
  p.lift = Comp::Arp, p.liftPart = {Voice::Pluck, 0.13f, 0.25f};
  p.bass = BassLine::Bounce, p.bassPart = {Voice::Bass, 0.4f, 0.04f};
  p.lead = {Voice::Marimba, 0.32f, 0.3f}, p.leadLow = 69, p.leadHigh = 88, p.echo = true;
  p.verseRhythm = 1, p.chorusRhythm = 5;
  // The extra line claps on the same steps as the snare and thickens beats two and four. The 'o'
  // steps in the hat line are the off-beat eighths, played softer than the beats.
  p.drums = {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o.", "....x.......x...",
             Voice::Snare,       Voice::HatClosed,   Voice::Clap,        1.0f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'V', 8}, {'C', 8}, {'B', 4}, {'C', 8}, {'O', 4}};
  return p;
}

SongPlan RainyWindow() {
  SongPlan p;
  p.seed = HashName("Song5");
  p.tonic = 64, p.mode = Mode::Minor, p.bpm = 70;
  // The minor table has no raised seventh, so root 4 in E minor gives B, D, F sharp, a minor
  // chord, where a major one would pull harder back to the tonic.
  p.verse = {0, 5, 3, 4}, p.chorus = {5, 6, 0, 3};
  p.comp = Comp::Arp, p.compPart = {Voice::Pluck, 0.14f, 0.4f};
  p.lift = Comp::Pad, p.liftPart = {Voice::Strings, 0.12f, 0.45f};
  p.bass = BassLine::Roots, p.bassPart = {Voice::Bass, 0.36f, 0.06f};
  p.lead = {Voice::EPiano, 0.3f, 0.4f}, p.leadLow = 71, p.leadHigh = 88;
  p.verseRhythm = 6, p.chorusRhythm = 0;
  // A single rim stroke on step 8, beat three, in place of beats two and four makes the tempo feel
  // halved. Two lines share the shaker: accents on the off-beat eighths over a soft run of
  // eighths.
  p.drums = {"x.........x.....", "........x.......", "..x...x...x...x.", "o.o.o.o.o.o.o.o.",
             Voice::Rim,         Voice::Shaker,      Voice::Shaker,      0.7f};
  p.form = {{'I', 2}, {'V', 8}, {'C', 8}, {'V', 4}, {'O', 4}};
  return p;
}

SongPlan CityLights() {
  SongPlan p;
  p.seed = HashName("Song6");
  p.tonic = 58, p.mode = Mode::Mixolydian, p.bpm = 112, p.sevenths = true;
  // Mixolydian lowers the seventh degree, so in B flat root 0 is a dominant seventh, B flat 7, and
  // root 6 is A flat major 7.
  p.verse = {0, 3, 0, 3}, p.chorus = {3, 6, 0, 4};
  // The stabs leave step 0 empty and come in on step 2, so the downbeat belongs to the kick, which
  // does play there.
  p.comp = Comp::Stabs, p.compPart = {Voice::Pluck, 0.2f, 0.15f}, p.stabs = "..x..x.x..x...x.";
  p.lift = Comp::Pad, p.liftPart = {Voice::Strings, 0.1f, 0.35f};
  p.bass = BassLine::Synco, p.bassPart = {Voice::SynthBass, 0.4f, 0.02f};
  p.lead = {Voice::Organ, 0.2f, 0.25f}, p.leadLow = 65, p.leadHigh = 84;
  p.verseRhythm = 2, p.chorusRhythm = 5;
  p.drums = {"x..x..x...x..x..", "....x..o.o..x...", "xoxoxoxoxoxoxoxo", "..x...x...x...x.",
             Voice::Snare,       Voice::HatClosed,   Voice::HatOpen,     1.0f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'V', 8}, {'C', 8}, {'O', 4}};
  return p;
}

// Song 7: a bossa nova on nylon strings, the bass pushing each chord ahead and a rim keeping clave.
SongPlan SeaBreeze() {
  SongPlan p;
  p.seed = HashName("Song7");
  p.tonic = 67, p.mode = Mode::Major, p.bpm = 132, p.sevenths = true;
  p.verse = {1, 4, 0, 5}, p.chorus = {5, 1, 4, 0};
  // These are the steps of the rim's line below, 0, 3, 6, 10 and 13, with the first one softer.
  // Change one pattern and the guitar no longer locks with the clave.
  p.comp = Comp::Stabs, p.compPart = {Voice::Pluck, 0.2f, 0.25f}, p.stabs = "o..x..x...x..x..";
  p.lift = Comp::Pad, p.liftPart = {Voice::Strings, 0.08f, 0.35f};
  p.bass = BassLine::Bossa, p.bassPart = {Voice::Bass, 0.4f, 0.05f};
  p.lead = {Voice::Flute, 0.28f, 0.35f}, p.leadLow = 69, p.leadHigh = 88;
  p.verseRhythm = 4, p.chorusRhythm = 3;
  // Kicks on steps 6 and 14 come an eighth ahead of beat three and of the next bar, the same push
  // the Bossa bass line makes.
  p.drums = {"x.....x.x.....x.", "x..x..x...x..x..", "xoxoxoxoxoxoxoxo", "..x...x...x...x.",
             Voice::Rim,         Voice::Shaker,      Voice::HatClosed,   0.7f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'V', 8}, {'C', 8}, {'B', 8},
            {'V', 8}, {'C', 8}, {'B', 4}, {'C', 8}, {'C', 8}, {'O', 4}};
  return p;
}

// Song 8: a one-drop reggae, the guitar chopping the offbeats and the melody echoing away.
SongPlan PorchSwing() {
  SongPlan p;
  p.seed = HashName("Song8");
  p.tonic = 59, p.mode = Mode::Minor, p.bpm = 76, p.swing = 0.3;
  p.verse = {0, 3, 0, 4}, p.chorus = {5, 6, 0, 4};
  p.comp = Comp::Skank, p.compPart = {Voice::Pluck, 0.24f, 0.2f};
  p.lift = Comp::Offbeat, p.liftPart = {Voice::Organ, 0.07f, 0.25f};
  p.bass = BassLine::Dub, p.bassPart = {Voice::SynthBass, 0.42f, 0.03f};
  p.lead = {Voice::Lead, 0.2f, 0.35f}, p.leadLow = 66, p.leadHigh = 83, p.echo = true;
  p.verseRhythm = 3, p.chorusRhythm = 2;
  // Kick and rim meet on step 8 and play nowhere else, which leaves beat one to the hat. The
  // skanked chords on beats two and four then frame that one stroke.
  p.drums = {"........x.......", "........x.......", "x.x.x.x.x.x.x.x.", "......x.......x.",
             Voice::Rim,         Voice::HatClosed,   Voice::HatOpen,     0.9f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'V', 8}, {'C', 8}, {'B', 4}, {'C', 8}, {'O', 4}};
  return p;
}

// Song 9: chiptune, pulse waves on every part as on an old handheld, fast arpeggios under it.
SongPlan PixelHeart() {
  SongPlan p;
  p.seed = HashName("Song9");
  p.tonic = 61, p.mode = Mode::Major, p.bpm = 144;
  p.verse = {0, 3, 4, 3}, p.chorus = {5, 3, 0, 4};
  p.comp = Comp::Arp, p.compPart = {Voice::Chip, 0.09f, 0.05f};
  p.lift = Comp::Offbeat, p.liftPart = {Voice::Chip, 0.05f, 0.05f};
  // A send of 0 keeps the bass out of the room altogether: the mixer renders it for the dry bus
  // alone, so its quick octave leaps stay sharp.
  p.bass = BassLine::Octave, p.bassPart = {Voice::Chip, 0.26f, 0.0f};
  p.lead = {Voice::Chip, 0.2f, 0.12f}, p.leadLow = 72, p.leadHigh = 91;
  p.verseRhythm = 5, p.chorusRhythm = 1;
  p.drums = {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "..........x.x...",
             Voice::Snare,       Voice::HatClosed,   Voice::Clap,        0.85f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'V', 8}, {'C', 8}, {'B', 8}, {'V', 8},
            {'C', 8}, {'B', 4}, {'V', 8}, {'C', 8}, {'C', 8}, {'O', 4}};
  return p;
}

// Song 10: disco, four on the floor, octave bass, a strummed guitar and strings over the choruses.
SongPlan MirrorBall() {
  SongPlan p;
  p.seed = HashName("Song10");
  p.tonic = 66, p.mode = Mode::Dorian, p.bpm = 120, p.sevenths = true;
  // Dorian's raised sixth turns root 3 in F sharp into B, D sharp, F sharp, A, that is B7. With
  // Mode::Minor the same root would give B minor 7 and a darker verse.
  p.verse = {0, 3, 0, 6}, p.chorus = {2, 3, 4, 0};
  p.comp = Comp::Strum, p.compPart = {Voice::Pluck, 0.16f, 0.15f};
  p.lift = Comp::Pad, p.liftPart = {Voice::Strings, 0.12f, 0.35f};
  p.bass = BassLine::Octave, p.bassPart = {Voice::Bass, 0.38f, 0.03f};
  p.lead = {Voice::Strings, 0.22f, 0.3f}, p.leadLow = 68, p.leadHigh = 86;
  p.verseRhythm = 1, p.chorusRhythm = 4;
  // The open hat on steps 2, 6, 10 and 14 answers each kick half a beat later; the shaker fills
  // all sixteen steps, every second one soft.
  p.drums = {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "xoxoxoxoxoxoxoxo",
             Voice::Clap,        Voice::HatOpen,     Voice::Shaker,      1.0f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'V', 8}, {'C', 8}, {'B', 8},
            {'V', 8}, {'C', 8}, {'B', 4}, {'C', 8}, {'O', 4}};
  return p;
}

// Song 11: a slow ambient piece, long pads, bells drifting over low strings and hardly a beat.
SongPlan StillWater() {
  SongPlan p;
  p.seed = HashName("Song11");
  // At this tempo a bar of four beats lasts 3.75 seconds, and so does each chord.
  p.tonic = 56, p.mode = Mode::Major, p.bpm = 64;
  p.verse = {0, 3, 5, 3}, p.chorus = {5, 3, 0, 4};
  p.comp = Comp::Pad, p.compPart = {Voice::Pad, 0.22f, 0.5f};
  p.lift = Comp::Arp, p.liftPart = {Voice::Bell, 0.06f, 0.5f};
  // The low line is given to strings with a send of 0.3, where the other songs keep the bass at
  // 0.06 or less; here it is meant to blur into the pads.
  p.bass = BassLine::Roots, p.bassPart = {Voice::Strings, 0.24f, 0.3f};
  p.lead = {Voice::Bell, 0.18f, 0.5f}, p.leadLow = 70, p.leadHigh = 87;
  p.verseRhythm = 6, p.chorusRhythm = 3;
  p.drums = {"x...............", "",  "........x.......", "....x.......x...", Voice::Rim, Voice::Shaker,
             Voice::Shaker,      0.4f};
  p.form = {{'I', 4}, {'V', 8}, {'C', 8}, {'B', 4}, {'V', 8}, {'C', 8}, {'O', 4}};
  return p;
}

// Song 12: a rock organ shuffle on the twelve-bar blues, a walking bass under it.
SongPlan BackRoom() {
  SongPlan p;
  p.seed = HashName("Song12");
  // Swing of 1.0 is the full shuffle: the off-beat eighth lands at 2/3 of the beat, about 317 ms
  // after it instead of 238 ms.
  p.tonic = 55, p.mode = Mode::Mixolydian, p.bpm = 126, p.swing = 1.0, p.sevenths = true;
  // Both lines hold twelve roots, one per bar, which is why the verses and choruses in the form
  // are twelve bars long. A length of eight would cut the blues off before its turn to root 4.
  p.verse = {0, 0, 0, 0, 3, 3, 0, 0, 4, 3, 0, 4}, p.chorus = {3, 3, 0, 0, 3, 3, 0, 0, 4, 4, 0, 4};
  p.comp = Comp::Stabs, p.compPart = {Voice::Organ, 0.16f, 0.2f}, p.stabs = "x.x...x.x.x...x.";
  p.lift = Comp::Strum, p.liftPart = {Voice::Pluck, 0.12f, 0.2f};
  p.bass = BassLine::Walk, p.bassPart = {Voice::Bass, 0.42f, 0.04f};
  p.lead = {Voice::Lead, 0.2f, 0.25f}, p.leadLow = 67, p.leadHigh = 86;
  p.verseRhythm = 0, p.chorusRhythm = 5;
  p.drums = {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "......x.......x.",
             Voice::Snare,       Voice::HatClosed,   Voice::HatOpen,     1.0f};
  p.form = {{'I', 4}, {'V', 12}, {'C', 12}, {'V', 12}, {'C', 12}, {'B', 4}, {'V', 12}, {'C', 12}, {'O', 4}};
  return p;
}

// The chorus takes the verse's chords because an L section swaps only the melody's motif; the
// assignment must stay after the verse is filled, or it would copy an empty list.
SongPlan PulseLoop() {
  SongPlan p;
  p.seed = HashName("StreamMusic1");
  p.tonic = 55, p.mode = Mode::Minor, p.bpm = 128;
  p.verse = {0, 5, 2, 6}, p.chorus = p.verse;
  p.comp = Comp::Pad, p.compPart = {Voice::Pad, 0.16f, 0.35f};
  p.lift = Comp::Arp, p.liftPart = {Voice::Pluck, 0.14f, 0.3f};
  p.bass = BassLine::Pulse, p.bassPart = {Voice::SynthBass, 0.36f, 0.02f};
  p.lead = {Voice::Bell, 0.14f, 0.35f}, p.leadLow = 67, p.leadHigh = 84;
  p.verseRhythm = 6, p.chorusRhythm = 3;
  p.drums = {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "oooooooooooooooo",
             Voice::Clap,        Voice::HatOpen,     Voice::HatClosed,   1.0f};
  // Sixteen bars fit the four chords four times and each motif's eight bars once. At 128 beats per
  // minute that is 30 seconds, or 661500 frames, and the last root, 6, leads back to 0 at the
  // seam.
  p.form = {{'L', 16}};
  return p;
}

SongPlan ChillLoop() {
  SongPlan p;
  p.seed = HashName("StreamMusic2");
  p.tonic = 63, p.mode = Mode::Major, p.bpm = 92, p.swing = 0.5, p.sevenths = true;
  p.verse = {0, 5, 1, 4}, p.chorus = p.verse;
  p.comp = Comp::Stabs, p.compPart = {Voice::EPiano, 0.22f, 0.3f}, p.stabs = "x.....x.....x...";
  p.lift = Comp::Pad, p.liftPart = {Voice::Strings, 0.07f, 0.35f};
  p.bass = BassLine::Walk, p.bassPart = {Voice::Bass, 0.38f, 0.04f};
  p.lead = {Voice::Marimba, 0.2f, 0.3f}, p.leadLow = 70, p.leadHigh = 87;
  p.verseRhythm = 0, p.chorusRhythm = 1;
  p.drums = {"x......x..x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "......x.......x.",
             Voice::Snare,       Voice::HatClosed,   Voice::Rim,         0.85f};
  // Twelve bars are three turns of the four chords, so the harmony closes cleanly on E flat again.
  // The motifs change every eight bars, so one of them gets eight bars and the other four.
  p.form = {{'L', 12}};
  return p;
}

SongPlan ArcadeLoop() {
  SongPlan p;
  p.seed = HashName("StreamMusic3");
  p.tonic = 64, p.mode = Mode::Major, p.bpm = 150;
  p.verse = {0, 3, 5, 4}, p.chorus = p.verse;
  // Accompaniment and melody share the Lead voice, so the gain has to tell them apart: 0.1 here
  // against 0.2 for the tune.
  p.comp = Comp::Arp, p.compPart = {Voice::Lead, 0.1f, 0.15f};
  p.lift = Comp::Offbeat, p.liftPart = {Voice::Organ, 0.1f, 0.2f};
  p.bass = BassLine::Bounce, p.bassPart = {Voice::SynthBass, 0.35f, 0.02f};
  p.lead = {Voice::Lead, 0.2f, 0.25f}, p.leadLow = 71, p.leadHigh = 90, p.echo = true;
  p.verseRhythm = 5, p.chorusRhythm = 1;
  p.drums = {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "....x.......x...",
             Voice::Snare,       Voice::HatClosed,   Voice::Clap,        1.0f};
  p.form = {{'L', 16}};
  return p;
}

// Plan and loop flag are template arguments, so each instance is a plain function with nothing to
// carry, and the plan is built only when that function is called. The int it receives does not
// affect the music.
template <SongPlan (*Plan)(), bool kLoop>
Score Make(int) {
  return Arrange(Plan(), kMusicRate, kLoop);
}

}  // namespace

// Pairs each name with its maker; no score is built here. The seeds are hashed from strings inside
// the plans, so renaming an entry here leaves its music as it was, while changing the string in
// the plan changes the seed. The stream loops pass true, as their ends must join their starts.
std::vector<MusicRecipe> MusicRecipes() {
  return {
      {"Song1", Make<MorningCoffee, false>},    {"Song2", Make<NightDrive, false>},
      {"Song3", Make<LazySunday, false>},       {"Song4", Make<SunnyMarket, false>},
      {"Song5", Make<RainyWindow, false>},      {"Song6", Make<CityLights, false>},
      {"Song7", Make<SeaBreeze, false>},        {"Song8", Make<PorchSwing, false>},
      {"Song9", Make<PixelHeart, false>},       {"Song10", Make<MirrorBall, false>},
      {"Song11", Make<StillWater, false>},      {"Song12", Make<BackRoom, false>},
      {"StreamMusic1", Make<PulseLoop, true>},  {"StreamMusic2", Make<ChillLoop, true>},
      {"StreamMusic3", Make<ArcadeLoop, true>},
  };
}

}  // namespace fl::assets
