#pragma once
// The preference store: everything the player achieves, kept between runs as typed values under
// string keys. Reads come from memory; the writes of a frame reach the file when the frame ends.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

enum class PrefType { Int, Float, String };

struct PrefEntry {
  std::string key;
  PrefType type;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key) const = 0;             // 0 when absent or of another type
  virtual float GetFloat(std::string_view key) const = 0;         // 0.0 when absent or of another type
  virtual std::string GetString(std::string_view key) const = 0;  // "" when absent or another type
  virtual void SetInt(std::string_view key, int value) = 0;       // create or overwrite (type may change)
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteAll() = 0;
  virtual void Flush() = 0;     // durable against power loss when it returns
  virtual void EndFrame() = 0;  // commits the writes of this frame (the engine calls it once per frame)
  virtual std::vector<PrefEntry> Entries() const = 0;  // every key, sorted by key
  virtual std::optional<PrefEntry> Entry(std::string_view key) const = 0;
};

// For unit tests, and for a run whose progress cannot be kept; EndFrame and Flush do nothing.
std::unique_ptr<PrefStore> MakeMemoryPrefs(std::vector<PrefEntry> entries = {});

// Opens (or creates) the store file. A damaged or foreign file is moved aside under a new unique
// name beside it (never overwritten, never deleted), the log names the new path, and a fresh store
// is made. A store that is whole but lost some of its saves (a log cut short or removed) or holds
// entries that fail their checksum is moved aside too, and the fresh store starts with what was
// sound in it. When the folder cannot be written, or the file cannot be opened for writing, the
// log says why and an in-memory store is returned, with the file's entries when they can be read,
// so the game still runs; the file is untouched.
std::unique_ptr<PrefStore> OpenPrefs(const std::filesystem::path& file);

// What the last OpenPrefs found that the player has to hear of, for the title screen to tell.
struct StoreNotice {
  enum class Kind {
    kNone,
    kProgressLost,  // the saved progress could not be read at all; a fresh store was begun
    kPartLost,      // some of it was damaged or lost and reads as new; the rest was kept
    kNotSaved,      // the store cannot be written: this run's progress will not be kept
  };
  Kind kind = Kind::kNone;
  std::string path;  // where the old file was kept; for kNotSaved the folder that cannot be written
};
const StoreNotice& LastStoreNotice();
// For a caller that opens no store because the folder itself is unusable.
void SetStoreNotice(StoreNotice notice);

// The game's one store. SetPrefs replaces it (the old one commits its pending writes as it goes);
// Prefs() before any SetPrefs, or after SetPrefs(nullptr), is an in-memory store.
PrefStore& Prefs();
void SetPrefs(std::unique_ptr<PrefStore> store);

}  // namespace fl
