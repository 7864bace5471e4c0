#pragma once
// Every sound, sprite and texture of the game is synthesised here at run time; there are no asset
// files. Sounds are 16-bit PCM: short interface and world effects (clicks, swipes, coins,
// footsteps, doors, eating, the alarm clock, card and slot effects, each at most 1.5 s apart from
// the few-second guitar tune), loopable stream background music and the six songs of the music
// player. The long clips (songs and stream music) are scored up front and rendered in fixed blocks,
// so a player can stream any range of them through RenderSound without one long stall; the short
// ones are generated whole on first use. Sprites are anti-aliased flat-colour RGBA drawings (need
// icons, mood faces, stream smileys, app icons, wallpapers, foods, slot symbols, money, song and
// game covers, card and interface marks); textures are tileable surfaces of the flat. The same name
// always yields the same bytes: each asset draws from its own integer generator seeded by its name.
// Everything is made lazily on first use and cached until ClearCache(); the cache is guarded, so
// the calls may come from more than one thread. Every picture's size is known without drawing
// it, so a run that lays pictures out but never shows them makes no pixels at all. names.h lists the sets a scene picks
// from (songs with their covers, foods, smileys, slot symbols, wallpapers...) in the order the game uses them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/names.h"

namespace fl::assets {

struct SoundData {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved
  float Seconds() const;
};

struct ImageData {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, straight (not premultiplied) alpha
};

struct ImageSize {
  int width = 0, height = 0;
};

struct SoundInfo {
  int sampleRate = 44100;
  int channels = 1;
  size_t length = 0;      // frames
  bool streamed = false;  // a long clip, best played through RenderSound
  bool loopable = false;  // its end runs into its start without a click
};

const std::vector<std::string>& SoundNames();    // every clip, sorted
const std::vector<std::string>& SpriteNames();   // every sprite, sorted
const std::vector<std::string>& TextureNames();  // every tileable texture, sorted

// Generated on first use and cached; nullptr if the name is unknown. A pointer stays valid until
// ClearCache().
const SoundData* Sound(std::string_view name);
const ImageData* Sprite(std::string_view name);
const ImageData* Texture(std::string_view name);

// A sprite's (or else a texture's) pixels made anew for the caller and kept nowhere, for one that
// keeps its own copy (the engine's pictures): nullopt if the name is unknown.
std::optional<ImageData> DrawnPicture(std::string_view name);

// The size a sprite or texture is drawn at, without drawing it; nullopt if the name is unknown.
std::optional<ImageSize> SpriteSize(std::string_view name);
std::optional<ImageSize> TextureSize(std::string_view name);

// The game's icon, square, `size` pixels wide (the window's icon and the installed ones). Drawn
// anew on every call and not counted below: it is no sprite of the scenes.
ImageData GameIcon(int size);

// How many sprites and textures have had their pixels made since the start (ClearCache does not
// reset it).
size_t ImagesGenerated();

// Format and length of a clip without generating a long one; nullopt if unknown.
std::optional<SoundInfo> Info(std::string_view name);

// Total length in frames of a clip; for songs and stream music without generating them. 0 if
// unknown.
size_t SoundLength(std::string_view name);

// Renders frames [start, start + count) of a clip into out (count * channels samples): the same
// bytes Sound(name) holds. Any range may be asked for in any order. False if the name is unknown
// or the range runs past the end.
bool RenderSound(std::string_view name, size_t start, size_t count, int16_t* out);

// Drops everything generated so far (for benchmarks and tests of a fresh start).
void ClearCache();

// Makes every sound ahead of its first use, on a thread of its own (the loading screen starts it),
// so that building a scene that names them only looks them up: the short sounds whole and each song's level, read back
// from the cache folder (sound_store.h) or made there and kept. A lookup that comes first makes
// its sound itself, the same bytes. Starts once; where there are no threads (the page) it does
// nothing and sounds are made at their first lookup.
void PrepareSounds();
// Waits until what PrepareSounds started is done (tests and benchmarks).
void WaitForPreparedSounds();
// How many sounds the synthesiser has made since the start: short sounds made whole and songs
// measured for their level (ClearCache does not reset it).
size_t SoundsMade();

// Writes sounds/NAME.wav (16-bit PCM), sprites/NAME.png and textures/NAME.png under dir. Returns
// false and fills error (when given) on any failure.
bool ExportAll(const std::filesystem::path& dir, std::string* error);

}  // namespace fl::assets
