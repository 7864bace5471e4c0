#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fl {

// The file beside a store that holds the number of its last save.
inline constexpr const char* kSaveCounterSuffix = "-saves";

// The files kept beside a store, SQLite's own and the save counter: a store must never start next
// to another one's, and moves aside with them.
inline constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal", kSaveCounterSuffix};

// True when the store file or any of its companions exists.
bool AnyStoreFilePresent(const std::filesystem::path& file);

// The companions of `file` that do not exist.
std::vector<std::filesystem::path> MissingCompanions(const std::filesystem::path& file);

// Renames the store file and its companions to a new name beside it that no file has yet, so an old
// store is kept as it was and never overwritten. Returns the new name of the store file, or nothing
// (with the reason in `error`).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace fl
