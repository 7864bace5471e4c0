#include "platform/prefs/detail/wal_checkpointer.h"

#include <chrono>

namespace fl {
namespace {

// A damaged page in the log loses every commit after it, so the log is copied into the database
// soon after each commit and stays a few seconds long. The wait gathers the commits of a moment
// into one checkpoint; at half a second it falls between commits that come once a second.
constexpr auto kCheckpointDelay = std::chrono::milliseconds(500);
// A log this long (SQLite's own default, about 4 MB) is copied back at once, without the wait.
constexpr int kLongLogPages = 1000;
// The log only starts over once a checkpoint has copied all of it before the next commit. Commits
// that never pause starve the thread of that moment; past this length the commit catches up itself.
constexpr int kLogPagesLimit = 2 * kLongLogPages;

int OnCommit(void* checkpointer, sqlite3* db, const char* name, int logPages) {
  auto& self = *static_cast<WalCheckpointer*>(checkpointer);
  if (logPages >= kLogPagesLimit) {
    self.CheckpointNow(db, name);
  } else {
    self.Request(logPages >= kLongLogPages);
  }
  return SQLITE_OK;
}

bool InWalMode(sqlite3* db) {
  int logFrames = -1;
  return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr) == SQLITE_OK &&
         logFrames >= 0;
}

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file, std::string& error) {
  SqliteDb db;
  SqliteResult result = OpenSqlite(file, SQLITE_OPEN_READWRITE, db);
  // A connection learns that the file is in WAL mode only by reading it; until then a checkpoint
  // on it does nothing at all.
  if (result.ok()) {
    result = Exec(db.get(), "SELECT count(*) FROM sqlite_schema");
  }
  if (result.ok() && !InWalMode(db.get())) {
    result = SqliteResult{SQLITE_ERROR, "the store is not in WAL mode"};
  }
  if (!result.ok()) {
    error = result.message;
    return nullptr;
  }
  return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(std::move(db)));
}

WalCheckpointer::WalCheckpointer(SqliteDb db) : db_(std::move(db)), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::Watch(sqlite3* db) { sqlite3_wal_hook(db, OnCommit, this); }

void WalCheckpointer::Request(bool now) {
  {
    const std::lock_guard lock(mutex_);
    requested_ = true;
    now_ = now_ || now;
  }
  wake_.notify_one();
}

void WalCheckpointer::CheckpointNow(sqlite3* db, const char* name) {
  const std::lock_guard running(running_);
  sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::optional<std::string> WalCheckpointer::TakeFailure() {
  if (!failed_.exchange(false)) {
    return std::nullopt;
  }
  const std::lock_guard lock(mutex_);
  return std::move(failure_);
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) {
      return;
    }
    // Commits during the wait join this checkpoint; a long log or leaving cuts the wait short.
    wake_.wait_for(lock, kCheckpointDelay, [this] { return stopping_ || now_; });
    if (stopping_) {
      return;
    }
    requested_ = false;
    now_ = false;
    lock.unlock();
    int code = SQLITE_OK;
    {
      const std::lock_guard running(running_);
      code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    lock.lock();
    // Busy only means the game holds the log right now; the next commit asks again.
    if (code != SQLITE_OK && code != SQLITE_BUSY) {
      failure_ = LastError(db_.get(), code).message;
      failed_ = true;
    }
  }
}

}  // namespace fl
