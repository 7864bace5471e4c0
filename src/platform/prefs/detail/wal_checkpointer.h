#pragma once
// Copies the store's write-ahead log back into the database on a thread of its own. A checkpoint
// waits for the disk twice; done in a frame's commit it would stall that frame for milliseconds.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/prefs/detail/sqlite_handle.h"

namespace fl {

class WalCheckpointer {
 public:
  // Opens a second connection to `file` for the thread. On failure returns nullptr with the reason.
  static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file, std::string& error);
  ~WalCheckpointer();  // finishes a running checkpoint, then stops

  // Installs the commit hook on the game's connection that asks for a checkpoint after each commit.
  void Watch(sqlite3* db);
  // Asks for a checkpoint a moment from now, or at once.
  void Request(bool now = false);
  // Checkpoints on the game's own connection, after the thread's checkpoint if one is running.
  void CheckpointNow(sqlite3* db, const char* name);
  // Holds checkpoints off while the caller checkpoints itself; SQLite lets only one run at a time.
  std::unique_lock<std::mutex> Pause() { return std::unique_lock(running_); }
  // A failure of the last checkpoint, once: the thread cannot log, the game's thread does.
  std::optional<std::string> TakeFailure();

 private:
  explicit WalCheckpointer(SqliteDb db);
  void Run();

  SqliteDb db_;
  std::mutex running_;  // held for the length of each checkpoint
  std::mutex mutex_;    // guards the fields below
  std::condition_variable wake_;
  bool requested_ = false;
  bool now_ = false;  // the log is long: no waiting for more commits
  bool stopping_ = false;
  std::string failure_;
  std::atomic<bool> failed_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace fl
