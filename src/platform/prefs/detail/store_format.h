#pragma once
// The layout of the store file: one table of typed values, each with a checksum over its key, type
// and value, and a one-row table with the number of the last save. The file header marks it as
// ours, so a stray file from anything else is never mistaken for the player's progress.
//
// Layout 1, written by the first versions of the game, had neither checksums nor the save number;
// such a store is read as it is and brought to the current layout when it is opened for writing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/detail/sqlite_handle.h"
#include "platform/prefs/pref_store.h"

namespace fl {

inline constexpr int kStoreApplicationId = 0x464c5046;  // "FLPF"
inline constexpr int kFirstStoreLayout = 1;
inline constexpr int kStoreLayoutVersion = 2;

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

inline constexpr const char* kUpsertSql =
    "INSERT OR REPLACE INTO prefs (key, type, value, sum) VALUES (?1, ?2, ?3, ?4)";
inline constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
inline constexpr const char* kSaveNumberSql = "UPDATE saves SET sequence = ?1";

// Makes a new empty store at `file`, which must not exist yet.
SqliteResult CreateStoreFile(const std::filesystem::path& file);

struct LoadedStore {
  enum class Status { Ok, Damaged, Unreadable };
  Status status = Status::Ok;
  std::string reason;  // why, when not Ok
  std::vector<PrefEntry> entries;
  int layout = kStoreLayoutVersion;
  uint64_t sequence = 0;                 // the number of the last save the file holds
  std::vector<std::string> damagedKeys;  // entries that fail their checksum, left out of `entries`
};

// Reads and checks an existing store without writing to it: a file that is not exactly our layout
// comes back Damaged; one that cannot be read right now (busy, permissions, I/O) comes back
// Unreadable. Single entries that fail their checksum are left out and named in damagedKeys.
// `unchanging` reads a file that nothing writes and that has no log, in a folder where SQLite could
// not make the files it reads a store with.
LoadedStore LoadStoreFile(const std::filesystem::path& file, bool unchanging = false);

// Brings a store of an earlier layout to the current one in one transaction, with its entries and
// `sequence` as the number of its last save; on failure the file stays as it was.
SqliteResult MigrateStore(sqlite3* db, const std::vector<PrefEntry>& entries, uint64_t sequence);

// The checksum kept beside an entry: any change to its key, type or value changes it.
uint64_t EntrySum(const PrefEntry& entry);

// Binds one entry, with its checksum, to the four parameters of kUpsertSql.
void BindEntry(sqlite3_stmt* statement, const PrefEntry& entry);

}  // namespace fl
