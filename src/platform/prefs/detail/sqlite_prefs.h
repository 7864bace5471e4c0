#pragma once
// The file-backed store: reads from the in-memory mirror, and the writes of a frame go to the file
// in one transaction when the frame ends.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/cached_prefs.h"
#include "platform/prefs/detail/save_counter.h"
#include "platform/prefs/detail/sqlite_handle.h"
#include "platform/prefs/detail/store_format.h"
#include "platform/prefs/detail/wal_checkpointer.h"

namespace fl {

class SqlitePrefs final : public CachedPrefs {
 public:
  // How the entries handed to Open reach the file.
  enum class Entries {
    kFound,      // read from this very file: already there (a store of an earlier layout is brought up to date)
    kRewritten,  // kept from a damaged store into this fresh one: written at once
  };
  // Opens a store file that LoadStoreFile has read and checked, with what it found. On failure
  // returns nullptr and says why in `error`.
  static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& file, LoadedStore found, Entries entries,
                                           std::string& error);
  ~SqlitePrefs() override;

  void Flush() override;
  void EndFrame() override;

 private:
  SqlitePrefs(std::filesystem::path file, SqliteDb db);
  SqliteResult PrepareStatements();
  void StartCheckpointer();
  bool Commit();
  SqliteResult WriteUnsaved();
  void ReportFailure(const SqliteResult& result);
  void ReportCheckpointFailure();
  void CountSave();

  std::filesystem::path file_;
  SqliteDb db_;  // declared before the statements, which must be finalized first
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement deleteAll_;
  SqliteStatement saveNumber_;
  uint64_t sequence_ = 0;  // the number of the last save committed
  std::unique_ptr<SaveCounter> counter_;
  bool failing_ = false;
  std::unique_ptr<WalCheckpointer> checkpointer_;  // stops before the connection closes
};

}  // namespace fl
