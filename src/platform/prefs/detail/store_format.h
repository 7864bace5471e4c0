#pragma once
// The layout of the store file: one table of typed values, marked as ours in the file header so a
// stray file from anything else is never mistaken for the player's progress.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/detail/sqlite_handle.h"
#include "platform/prefs/pref_store.h"

namespace fl {

inline constexpr int kStoreApplicationId = 0x464c5046;  // "FLPF"
inline constexpr int kStoreLayoutVersion = 1;

// How a value is kept in the "type" column. Floats are kept as their bit pattern, so every value,
// NaN and negative zero included, reads back exactly as written.
inline constexpr int kStoredInt = 0;
inline constexpr int kStoredFloat = 1;
inline constexpr int kStoredString = 2;

// The store keeps a write-ahead log where connections can share the log's index in memory. The
// browser's file system maps a copy of the index file for each connection instead of sharing it
// (a second load of the page hung opening a store kept that way), so in the page the store keeps a
// rollback journal, and each commit is whole in the database file when it returns.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kStoreJournalMode = "truncate";
#else
inline constexpr const char* kStoreJournalMode = "wal";
#endif

inline constexpr const char* kUpsertSql = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
inline constexpr const char* kDeleteAllSql = "DELETE FROM prefs";

// Makes a new empty store at `file`, which must not exist yet.
SqliteResult CreateStoreFile(const std::filesystem::path& file);

struct LoadedStore {
  enum class Status { Ok, Damaged, Unreadable };
  Status status = Status::Ok;
  std::string reason;  // why, when not Ok
  std::vector<PrefEntry> entries;
};

// Reads and checks an existing store without writing to it: a file that is not exactly our layout
// comes back Damaged; one that cannot be read right now (busy, permissions, I/O) comes back Unreadable.
LoadedStore LoadStoreFile(const std::filesystem::path& file);

// Binds one entry to the three parameters of kUpsertSql.
void BindEntry(sqlite3_stmt* statement, const PrefEntry& entry);

}  // namespace fl
