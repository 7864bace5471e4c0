/*
 * Keeps finished sounds and song facts on disk between runs, in one folder per version.
 * KeepSoundsIn sets that folder; until it succeeds the folder is empty, lookups find nothing and
 * writes do nothing. Each Keep function packs its fields into a payload, which WritePayload wraps
 * in a mark, size and checksum, and the matching Kept function unpacks what ReadPayload has
 * verified. Disk errors are not reported: a failed read looks like a missing sound, and a failed
 * write leaves nothing new.
 */
#include "content/assets/sound_store.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

namespace fl::assets {
namespace {

namespace fs = std::filesystem;

// A kept file: this mark, the payload's size and checksum, then the payload.
constexpr char kMark[8] = {'f', 'l', 's', 'o', 'u', 'n', 'd', '1'};
constexpr size_t kHeader = sizeof kMark + 2 * sizeof(uint64_t);

// The mutex guards folder, which one thread may set while another looks up sounds.
struct Store {
  std::mutex mutex;
  fs::path folder;
};

Store& TheStore() {
  // Never destroyed: the sound thread may still be making a sound while the program's statics go.
  static Store& store = *new Store;
  return store;
}

// Returns a copy, so the lock is not held during disk work.
fs::path Folder() {
  Store& s = TheStore();
  const std::lock_guard lock(s.mutex);
  return s.folder;
}

// Names come from the catalogue; anything that could step out of the folder is never kept.
bool Keepable(std::string_view name) {
  // Refusing a leading dot rules out "." and "..", and the character list below has no separator,
  // so a name is one plain file name.
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// An empty path means "not kept"; ReadPayload and WritePayload both accept it and do nothing.
fs::path FileOf(std::string_view name, const char* kind) {
  const fs::path folder = Folder();
  if (folder.empty() || !Keepable(name)) return {};
  return folder / (std::string(name) + kind);
}

template <class T>
void Put(std::vector<uint8_t>& out, const T& value) {
  const size_t at = out.size();
  out.resize(at + sizeof value);
  // Copies the raw bytes in the machine's own order, with no padding between values. Take reads
  // them back the same way, from offsets that need no alignment.
  std::memcpy(out.data() + at, &value, sizeof value);
}

// The caller must have checked that at + sizeof(T) lies within bytes.
template <class T>
T Take(std::span<const uint8_t> bytes, size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// The payload of a sound file, or nullopt when it is missing or does not check out (and then it
// goes, to be written anew).
std::optional<std::vector<uint8_t>> ReadPayload(const fs::path& file) {
  if (file.empty()) return std::nullopt;
  // Opening at the end makes tellg give the file's size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const auto size = static_cast<size_t>(in.tellg());
  std::vector<uint8_t> all(size);
  in.seekg(0);
  // The size test comes first: the header fields are read below only if this holds, so a file
  // shorter than 24 bytes is never read past its end.
  const bool read = size >= kHeader && in.read(reinterpret_cast<char*>(all.data()), static_cast<std::streamsize>(size));
  in.close();
  // The cheap tests run before the checksum. A 17-byte payload must sit in a file of 41 bytes, so
  // a cut or lengthened file fails here.
  if (read && std::memcmp(all.data(), kMark, sizeof kMark) == 0 &&
      Take<uint64_t>(all, sizeof kMark) == size - kHeader) {
    const std::span<const uint8_t> payload(all.data() + kHeader, size - kHeader);
    if (Take<uint64_t>(all, sizeof kMark + sizeof(uint64_t)) == Checksum(payload)) {
      return std::vector<uint8_t>(payload.begin(), payload.end());
    }
  }
  std::error_code error;
  fs::remove(file, error);
  return std::nullopt;
}

void WritePayload(const fs::path& file, std::span<const uint8_t> payload) {
  if (file.empty()) return;
  std::vector<uint8_t> all(kMark, kMark + sizeof kMark);
  Put<uint64_t>(all, payload.size());
  Put<uint64_t>(all, Checksum(payload));
  all.insert(all.end(), payload.begin(), payload.end());
  // A name of its own for every write: two threads or two games may be keeping the same sound.
  static std::atomic<uint64_t> writes{0};
  fs::path temporary = file;
  temporary += ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++writes);
  std::error_code error;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(all.data()), static_cast<std::streamsize>(all.size()));
    // Buffered data may fail to reach the disk only now, so the flush is what decides success. A
    // file that could not be opened fails here too.
    if (!out.flush()) {
      out.close();
      fs::remove(temporary, error);
      return;
    }
  }
  // The temporary lies in the same folder, so the rename swaps the whole file in at once: a reader
  // finds the old file or the complete new one, not a half-written one.
  fs::rename(temporary, file, error);
  if (error) fs::remove(temporary, error);
}

// Paths compare directly because keep was built from sounds, as the entries' paths are. A failed
// removal does not end the sweep, since a successful increment clears the error; a failed listing
// does.
void DropOtherVersions(const fs::path& sounds, const fs::path& keep) {
  std::error_code error;
  for (auto it = fs::directory_iterator(sounds, error); !error && it != fs::directory_iterator(); it.increment(error)) {
    if (it->path() != keep) fs::remove_all(it->path(), error);
  }
}

}  // namespace

// Kept files store this value, so any change to the mixing makes existing ones fail their check
// and be removed on their next read.
uint64_t Checksum(std::span<const uint8_t> bytes) {
  // Four lanes of 64-bit FNV-style mixing, so that a few megabytes check in well under a
  // millisecond; the tail and the length go into the last lane.
  constexpr uint64_t kPrime = 0x100000001b3ull;
  uint64_t lanes[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};
  size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32) {
    // Each round takes 32 bytes, eight per lane. For 70 bytes, two rounds cover 64 and the last
    // six go one by one into lane 3.
    for (int k = 0; k < 4; ++k) lanes[k] = (lanes[k] ^ Take<uint64_t>(bytes, i + 8 * k)) * kPrime;
  }
  for (; i < bytes.size(); ++i) lanes[3] = (lanes[3] ^ bytes[i]) * kPrime;
  lanes[3] = (lanes[3] ^ bytes.size()) * kPrime;
  uint64_t h = 0;
  // Multiplying carries changes only towards higher bits, so the shifts here and in the return
  // bring high bits back down.
  for (const uint64_t lane : lanes) h = (h ^ lane ^ (lane >> 29)) * kPrime;
  return h ^ (h >> 32);
}

// An empty cache folder, an unusable version or a folder that cannot be made switches keeping off.
// The path is worked out first and stored under the lock at the end, so other threads never see a
// folder still being prepared.
void KeepSoundsIn(const fs::path& cacheFolder, std::string_view version) {
  fs::path folder;
  if (!cacheFolder.empty() && Keepable(version)) {
    std::error_code error;
    const fs::path sounds = cacheFolder / "sounds";
    folder = sounds / std::string(version);
    fs::create_directories(folder, error);
    if (error) {
      folder.clear();
    } else {
      // Older versions go only once this version's folder exists.
      DropOtherVersions(sounds, folder);
    }
  }
  Store& s = TheStore();
  const std::lock_guard lock(s.mutex);
  s.folder = std::move(folder);
}

fs::path KeptSoundsFolder() { return Folder(); }

std::optional<SoundData> KeptSound(std::string_view name) {
  const auto payload = ReadPayload(FileOf(name, ".pcm"));
  constexpr size_t kFormat = 2 * sizeof(uint32_t);
  // Eight bytes of rate and channels, then whole 16-bit samples: a payload of 108 bytes holds 50.
  if (!payload || payload->size() < kFormat || (payload->size() - kFormat) % sizeof(int16_t) != 0) return std::nullopt;
  SoundData sound;
  sound.sampleRate = static_cast<int>(Take<uint32_t>(*payload, 0));
  sound.channels = static_cast<int>(Take<uint32_t>(*payload, sizeof(uint32_t)));
  sound.samples.resize((payload->size() - kFormat) / sizeof(int16_t));
  std::memcpy(sound.samples.data(), payload->data() + kFormat, payload->size() - kFormat);
  return sound;
}

void KeepSound(std::string_view name, const SoundData& sound) {
  const fs::path file = FileOf(name, ".pcm");
  // Leaves before copying the samples when there is nowhere to keep them.
  if (file.empty()) return;
  std::vector<uint8_t> payload;
  payload.reserve(8 + sound.samples.size() * sizeof(int16_t));
  Put<uint32_t>(payload, static_cast<uint32_t>(sound.sampleRate));
  Put<uint32_t>(payload, static_cast<uint32_t>(sound.channels));
  const auto* samples = reinterpret_cast<const uint8_t*>(sound.samples.data());
  payload.insert(payload.end(), samples, samples + sound.samples.size() * sizeof(int16_t));
  WritePayload(file, payload);
}

std::optional<SongFacts> KeptSong(std::string_view name) {
  const auto payload = ReadPayload(FileOf(name, ".song"));
  // 4 + 4 + 8 + 1 = 17 bytes, so the fields sit at 0, 4, 8 and 16.
  if (!payload || payload->size() != sizeof(float) + sizeof(uint32_t) + sizeof(int64_t) + 1) return std::nullopt;
  SongFacts facts;
  facts.gain = Take<float>(*payload, 0);
  facts.sampleRate = static_cast<int>(Take<uint32_t>(*payload, 4));
  facts.length = Take<int64_t>(*payload, 8);
  facts.loop = (*payload)[16] != 0;
  return facts;
}

// The order and widths here fix the offsets KeptSong reads. Swapping two fields of equal width
// would still pass its size check but return wrong facts, so change both together.
void KeepSong(std::string_view name, const SongFacts& facts) {
  std::vector<uint8_t> payload;
  Put<float>(payload, facts.gain);
  Put<uint32_t>(payload, static_cast<uint32_t>(facts.sampleRate));
  Put<int64_t>(payload, facts.length);
  Put<uint8_t>(payload, facts.loop ? 1 : 0);
  WritePayload(FileOf(name, ".song"), payload);
}

}  // namespace fl::assets
