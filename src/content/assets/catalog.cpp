// Name lookup and the cache of everything generated so far.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "content/assets/assets.h"
#include "content/assets/music/render.h"
#include "content/assets/recipes.h"
#include "content/assets/sound_store.h"

namespace fl::assets {

// The samples are interleaved, so their number is divided by the channels before the rate: 88200
// samples in 2 channels at 44100 Hz last 1 second. A rate or channel count of zero or less gives 0
// instead of a division by zero.
float SoundData::Seconds() const {
  if (sampleRate <= 0 || channels <= 0) return 0.0f;
  return static_cast<float>(samples.size()) / static_cast<float>(channels) / static_cast<float>(sampleRate);
}

// Stamps one size on a whole group of recipes, which lets SizeOf answer for them without drawing.
std::vector<ImageRecipe> OfSize(int width, int height, std::vector<ImageRecipe> group) {
  for (ImageRecipe& r : group) {
    r.width = width;
    r.height = height;
  }
  return group;
}

namespace {

// The transparent std::less<> lets find take a string_view without building a std::string for each
// lookup.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Recipes {
  ByName<ImageRecipe> sprites, textures;
  ByName<SoundRecipe> sounds;
  ByName<MusicRecipe> music;
  std::vector<std::string> soundNames, spriteNames, textureNames;
};

// emplace leaves an existing entry alone, so if two recipes share a name, the one collected first
// stays.
template <class R>
void Collect(ByName<R>& into, const std::vector<R>& group) {
  for (const R& r : group) into.emplace(std::string(r.name), r);
}

template <class M>
std::vector<std::string> Keys(const M& m) {
  std::vector<std::string> keys;
  for (const auto& [name, recipe] : m) keys.push_back(name);
  return keys;
}

// Built by the first caller and only read afterwards. The language makes that first construction
// thread-safe, so lookups here take no lock, and pointers to the recipes stay valid for good.
const Recipes& AllRecipes() {
  // Never destroyed: the sound thread may still be making a sound while the program's statics go.
  static const Recipes& recipes = *new Recipes([] {
    Recipes r;
    for (auto group : {NeedSprites, FaceSprites, AppIconSprites, WallpaperSprites, FoodSprites, SlotSprites,
                       MoneySprites, CoverSprites, InterfaceSprites, CareerSprites, HudSprites}) {
      Collect(r.sprites, group());
    }
    Collect(r.textures, SurfaceTextures());
    for (auto group : {InterfaceSounds, WorldSounds, HouseholdSounds, GameSounds}) Collect(r.sounds, group());
    Collect(r.music, MusicRecipes());
    r.spriteNames = Keys(r.sprites);
    r.textureNames = Keys(r.textures);
    r.soundNames = Keys(r.sounds);
    // Songs are appended behind the already ordered short sounds, so the joined list has to be
    // sorted again.
    for (const auto& [name, recipe] : r.music) r.soundNames.push_back(name);
    std::sort(r.soundNames.begin(), r.soundNames.end());
    return r;
  }());
  return recipes;
}

using Block = std::shared_ptr<const std::vector<int16_t>>;

struct RecentBlock {
  std::string name;
  // -1 marks an empty slot; real block indexes start at 0, so it never matches a request.
  int64_t index = -1;
  Block data;
};

// Guarded by mutex; generation itself runs unlocked so that a long first use on one thread never
// stalls another thread's streaming.
struct Cache {
  std::mutex mutex;
  ByName<std::unique_ptr<SoundData>> sounds;
  ByName<std::unique_ptr<ImageData>> sprites, textures;
  ByName<std::shared_ptr<const Score>> scores;
  // A ring of the last rendered song blocks, shared by all songs; nextRecent is the slot to
  // overwrite next.
  std::array<RecentBlock, 6> recent;
  size_t nextRecent = 0;
};

Cache& TheCache() {
  // Never destroyed: the sound thread may still be making a sound while the program's statics go.
  static Cache& cache = *new Cache;
  return cache;
}

// Atomic because pictures and sounds are made outside the cache's mutex, possibly on several
// threads at once.
std::atomic<size_t> imagesGenerated{0};
std::atomic<size_t> soundsMade{0};

ImageData Drawn(const ImageRecipe& r) {
  ++imagesGenerated;
  return r.make(r.variant);
}

const ImageRecipe* ImageRecipeOf(const ByName<ImageRecipe>& set, std::string_view name) {
  const auto it = set.find(name);
  return it == set.end() ? nullptr : &it->second;
}

// A recipe that does not state its size is drawn to learn it: slower, never wrong.
std::optional<ImageSize> SizeOf(const ByName<ImageRecipe>& set, std::string_view name,
                                const ImageData* (*draw)(std::string_view)) {
  const ImageRecipe* r = ImageRecipeOf(set, name);
  if (r == nullptr) return std::nullopt;
  if (r->width > 0 && r->height > 0) return ImageSize{r->width, r->height};
  // Not null, because the name was just found in set; this holds only while callers pass the draw
  // function that reads the same set, as SpriteSize and TextureSize do.
  const ImageData* drawn = draw(name);
  return ImageSize{drawn->width, drawn->height};
}

// Looks up under the lock, makes the item unlocked, then locks again to store it. If two threads
// make the same item at once, emplace keeps the first stored and the other copy is dropped, so
// both callers get the same pointer. The mutex must be free while make runs: for a song, make
// calls ScoreOf, which locks it too, and std::mutex can't be locked twice by one thread.
template <class T, class Make>
const T* Cached(ByName<std::unique_ptr<T>>& slot, std::string_view name, Make&& make) {
  Cache& c = TheCache();
  {
    const std::lock_guard lock(c.mutex);
    if (const auto it = slot.find(name); it != slot.end()) return it->second.get();
  }
  auto made = std::make_unique<T>(make());
  const std::lock_guard lock(c.mutex);
  const auto [it, inserted] = slot.emplace(std::string(name), std::move(made));
  return it->second.get();
}

// A short sound read back from the player's cache when it was kept there, else made and kept.
SoundData MadeOnce(const SoundRecipe& r) {
  if (std::optional<SoundData> kept = KeptSound(r.name)) return std::move(*kept);
  ++soundsMade;
  SoundData made = r.make(r.variant);
  KeepSound(r.name, made);
  return made;
}

// A song's score with its level: kept from an earlier run, else measured now and kept.
Score Scored(const MusicRecipe& r) {
  Score s = r.score(r.variant);
  // The kept level is used only if the kept length equals that of the score just composed;
  // otherwise the song is measured again.
  if (const std::optional<SongFacts> kept = KeptSong(r.name); kept && kept->length == s.length) {
    s.gain = kept->gain;
    return s;
  }
  ++soundsMade;
  // Must come before KeepSong, which stores the gain.
  Calibrate(s);
  KeepSong(r.name, {s.gain, s.sampleRate, s.length, s.loop});
  return s;
}

// Hands out shared ownership, so a score being rendered outlives a ClearCache on another thread.
// As in Cached, two threads may both compose it, and the first stored wins.
std::shared_ptr<const Score> ScoreOf(const MusicRecipe& r) {
  Cache& c = TheCache();
  {
    const std::lock_guard lock(c.mutex);
    if (const auto it = c.scores.find(r.name); it != c.scores.end()) return it->second;
  }
  auto made = std::make_shared<const Score>(Scored(r));
  const std::lock_guard lock(c.mutex);
  return c.scores.emplace(std::string(r.name), std::move(made)).first->second;
}

// Gives one rendered block of a song, from the ring if it is still there. The caller shares
// ownership, so the samples stay alive even when their slot is overwritten meanwhile.
Block BlockOf(std::string_view name, const Score& s, int64_t index) {
  Cache& c = TheCache();
  {
    const std::lock_guard lock(c.mutex);
    for (const RecentBlock& b : c.recent) {
      if (b.index == index && b.name == name) return b.data;
    }
  }
  Block made = std::make_shared<const std::vector<int16_t>>(RenderBlock(s, index));
  const std::lock_guard lock(c.mutex);
  c.recent[c.nextRecent] = {std::string(name), index, made};
  // Steps round the 6 slots: after slot 5, (5 + 1) % 6 is 0, the oldest entry.
  c.nextRecent = (c.nextRecent + 1) % c.recent.size();
  return made;
}

const MusicRecipe* MusicOf(std::string_view name) {
  const auto& m = AllRecipes().music;
  const auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}

// Renders the blocks in order and joins them. It goes straight to RenderBlock, so making a whole
// song doesn't push the blocks of a playing one out of the ring.
SoundData WholeSong(const Score& s) {
  SoundData out;
  out.sampleRate = s.sampleRate;
  out.channels = 1;
  out.samples.reserve(static_cast<size_t>(s.length));
  for (int64_t b = 0; b < BlockCount(s); ++b) {
    const std::vector<int16_t> block = RenderBlock(s, b);
    out.samples.insert(out.samples.end(), block.begin(), block.end());
  }
  return out;
}

}  // namespace

const std::vector<std::string>& SoundNames() { return AllRecipes().soundNames; }
const std::vector<std::string>& SpriteNames() { return AllRecipes().spriteNames; }
const std::vector<std::string>& TextureNames() { return AllRecipes().textureNames; }

const SoundData* Sound(std::string_view name) {
  const Recipes& r = AllRecipes();
  if (const auto it = r.sounds.find(name); it != r.sounds.end()) {
    const SoundRecipe& recipe = it->second;
    return Cached(TheCache().sounds, name, [&] { return MadeOnce(recipe); });
  }
  if (const MusicRecipe* m = MusicOf(name)) {
    return Cached(TheCache().sounds, name, [&] { return WholeSong(*ScoreOf(*m)); });
  }
  return nullptr;
}

const ImageData* Sprite(std::string_view name) {
  const ImageRecipe* r = ImageRecipeOf(AllRecipes().sprites, name);
  if (r == nullptr) return nullptr;
  return Cached(TheCache().sprites, name, [&] { return Drawn(*r); });
}

const ImageData* Texture(std::string_view name) {
  const ImageRecipe* r = ImageRecipeOf(AllRecipes().textures, name);
  if (r == nullptr) return nullptr;
  return Cached(TheCache().textures, name, [&] { return Drawn(*r); });
}

// Sprites are searched before textures, so a name in both sets gives the sprite. Every call draws
// again and raises the image counter.
std::optional<ImageData> DrawnPicture(std::string_view name) {
  const Recipes& r = AllRecipes();
  const ImageRecipe* recipe = ImageRecipeOf(r.sprites, name);
  if (recipe == nullptr) recipe = ImageRecipeOf(r.textures, name);
  if (recipe == nullptr) return std::nullopt;
  return Drawn(*recipe);
}

std::optional<ImageSize> SpriteSize(std::string_view name) { return SizeOf(AllRecipes().sprites, name, Sprite); }
std::optional<ImageSize> TextureSize(std::string_view name) { return SizeOf(AllRecipes().textures, name, Texture); }

size_t ImagesGenerated() { return imagesGenerated.load(); }
size_t SoundsMade() { return soundsMade.load(); }

// A song is described from its kept facts or its score, without rendering it; a short sound has to
// be made whole, since its length is known only from its samples.
std::optional<SoundInfo> Info(std::string_view name) {
  if (const MusicRecipe* m = MusicOf(name)) {
    // Kept facts spare composing a song that may never be played in this run.
    if (const std::optional<SongFacts> kept = KeptSong(name)) {
      return SoundInfo{kept->sampleRate, 1, static_cast<size_t>(kept->length), true, kept->loop};
    }
    const auto s = ScoreOf(*m);
    return SoundInfo{s->sampleRate, 1, static_cast<size_t>(s->length), true, s->loop};
  }
  const auto& sounds = AllRecipes().sounds;
  const auto it = sounds.find(name);
  if (it == sounds.end()) return std::nullopt;
  const SoundData* d = Sound(name);
  return SoundInfo{d->sampleRate, d->channels, d->samples.size() / static_cast<size_t>(d->channels), false,
                   it->second.loopable};
}

size_t SoundLength(std::string_view name) {
  const auto info = Info(name);
  return info ? info->length : 0;
}

// For a song, only the blocks that the range touches are rendered; a short sound is copied from
// its cached samples.
bool RenderSound(std::string_view name, size_t start, size_t count, int16_t* out) {
  if (const MusicRecipe* m = MusicOf(name)) {
    const auto s = ScoreOf(*m);
    const size_t length = static_cast<size_t>(s->length);
    // Written as a subtraction because start + count could wrap round in size_t; the first test
    // ensures length - start doesn't. With length 100 and start 90, a count of 10 passes and 11
    // fails. An empty range at the very end is accepted, even with a null out.
    if (start > length || count > length - start || (count > 0 && out == nullptr)) return false;
    size_t done = 0;
    while (done < count) {
      const int64_t frame = static_cast<int64_t>(start + done);
      // Were kBlockFrames 1000, start 2500 and count 1000 would take 500 frames from offset 500 of
      // block 2, then 500 from the start of block 3.
      const int64_t index = frame / kBlockFrames;
      const Block block = BlockOf(name, *s, index);
      const size_t offset = static_cast<size_t>(frame - index * kBlockFrames);
      const size_t take = std::min(count - done, block->size() - offset);
      std::memcpy(out + done, block->data() + offset, take * sizeof(int16_t));
      done += take;
    }
    return true;
  }
  const SoundData* d = Sound(name);
  if (d == nullptr) return false;
  const size_t ch = static_cast<size_t>(d->channels);
  const size_t length = d->samples.size() / ch;
  if (start > length || count > length - start || (count > 0 && out == nullptr)) return false;
  // Frames become samples by multiplying by the channels, both for the offset and for the amount
  // copied.
  if (count > 0) std::memcpy(out, d->samples.data() + start * ch, count * ch * sizeof(int16_t));
  return true;
}

// Frees the sounds and images at once, so pointers from Sound, Sprite and Texture dangle
// afterwards; scores and blocks live on while somebody still holds them. What KeepSound and
// KeepSong stored isn't touched here.
void ClearCache() {
  Cache& c = TheCache();
  const std::lock_guard lock(c.mutex);
  c.sounds.clear();
  c.sprites.clear();
  c.textures.clear();
  c.scores.clear();
  // Sets every index back to -1, so no old block can match.
  c.recent = {};
  c.nextRecent = 0;
}

}  // namespace fl::assets
