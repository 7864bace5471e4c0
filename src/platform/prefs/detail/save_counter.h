#pragma once
// The number of the last save, kept in a small file beside the store as well as inside it. A store
// whose log was cut short or removed reads back as a whole, older store, and nothing inside it can
// show what went; a number behind the one beside it does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace fl {

struct SaveCounterReading {
  enum class State { Absent, Ok, Damaged };
  State state = State::Absent;
  uint64_t sequence = 0;
};

// What the counter beside the store file `store` holds.
SaveCounterReading ReadSaveCounter(const std::filesystem::path& store);

class SaveCounter {
 public:
  // Opens (or makes) the counter beside `store`; nothing when the file cannot be opened.
  static std::unique_ptr<SaveCounter> Open(const std::filesystem::path& store);
  ~SaveCounter();
  SaveCounter(const SaveCounter&) = delete;
  SaveCounter& operator=(const SaveCounter&) = delete;

  // Writes the number of the save just committed. A process killed after it keeps it: the write
  // is in the system's hands, as the commit is.
  bool Write(uint64_t sequence);

 private:
  explicit SaveCounter(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace fl
