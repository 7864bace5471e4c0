/*
 * Keeps the preferences in memory and writes the changed ones to an SQLite file, one transaction
 * per commit. Open prepares the file in a fixed order: configure, migrate, prepare statements,
 * load, start the background checkpointer. From then on EndFrame commits what has changed, and
 * Flush also forces it to disk. sequence_ numbers the commits and is written both inside the store
 * and to a counter beside it, so that the two can be compared. A failed commit leaves its changes
 * unsaved, and a later one sends them again.
 */
#include "platform/prefs/detail/sqlite_prefs.h"

#include "platform/core/log.h"

namespace fl {
namespace {

// Commits run inside a frame, so another connection holding the lock can stall that frame by about
// this long before SQLite reports busy.
constexpr int kBusyTimeoutMs = 100;

std::string JournalMode(sqlite3* db) {
  SqliteStatement statement;
  const std::string pragma = std::string("PRAGMA journal_mode = ") + kStoreJournalMode;
  if (!Prepare(db, pragma.c_str(), statement).ok() || sqlite3_step(statement.get()) != SQLITE_ROW) {
    return {};
  }
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return mode ? mode : "";
}

SqliteResult Configure(sqlite3* db, const std::filesystem::path& file) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Without WAL (a file system with no shared memory) every commit waits for the disk; still correct.
  if (JournalMode(db) != kStoreJournalMode) {
    Log("Preferences: " + file.string() + " cannot use write-ahead logging; saving will be slower");
  }
  // In WAL mode this leaves syncing to checkpoints: a commit survives a crash of the program, but
  // a power cut may undo it until Flush has run.
  return Exec(db, "PRAGMA synchronous = NORMAL");
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::filesystem::path& file, LoadedStore found, Entries entries,
                                               std::string& error) {
  SqliteDb db;
  SqliteResult result = OpenSqlite(file, SQLITE_OPEN_READWRITE, db);
  // SQLite can open a write-protected file read-only and still report success, so the result of
  // opening is not enough.
  if (result.ok() && sqlite3_db_readonly(db.get(), "main") != 0) {
    result = SqliteResult{SQLITE_READONLY, "the file is read-only"};
  }
  if (result.ok()) {
    result = Configure(db.get(), file);
  }
  // Must come before PrepareStatements: the upsert binds a checksum, and the table of the first
  // layout has no column for it.
  if (result.ok() && found.layout < kStoreLayoutVersion) {
    result = MigrateStore(db.get(), found.entries, found.sequence);
    if (result.ok()) {
      Log("Preferences: " + file.string() + " was brought up to the current layout with its " +
          std::to_string(found.entries.size()) + " entries");
    }
  }
  std::unique_ptr<SqlitePrefs> store;
  if (result.ok()) {
    store.reset(new SqlitePrefs(file, std::move(db)));
    result = store->PrepareStatements();
  }
  if (!result.ok()) {
    error = result.message;
    return nullptr;
  }
  store->sequence_ = found.sequence;
  store->counter_ = SaveCounter::Open(file);
  if (!store->counter_) {
    Log("Preferences: cannot keep the save counter beside " + file.string() + "; lost saves will go unnoticed");
  }
  store->CountSave();  // a store that had no counter yet, or one just brought up to date, gets it now
  store->Load(std::move(found.entries));
  // The result of this commit can be ignored: entries it fails to write stay unsaved and go out
  // with a later one.
  if (entries == Entries::kRewritten) {
    store->MarkAllUnsaved();
    store->Commit();
  }
  store->StartCheckpointer();
  return store;
}

SqlitePrefs::SqlitePrefs(std::filesystem::path file, SqliteDb db) : file_(std::move(file)), db_(std::move(db)) {}

SqlitePrefs::~SqlitePrefs() {
  Commit();
  if (checkpointer_) {
    // The hook holds a bare pointer to the checkpointer, so it is removed before the object goes.
    sqlite3_wal_hook(db_.get(), nullptr, nullptr);
    checkpointer_.reset();
  }
}

void SqlitePrefs::EndFrame() {
  Commit();
  ReportCheckpointFailure();
}

void SqlitePrefs::Flush() {
  if (!Commit()) {
    return;
  }
  // Declared outside the if so that the lock lasts until the checkpoint below is done.
  std::unique_lock<std::mutex> paused;
  if (checkpointer_) {
    paused = checkpointer_->Pause();
  }
  // A complete checkpoint syncs the log, copies it into the database and syncs that too: after it,
  // every commit so far survives a power cut, not just a crash.
  const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code != SQLITE_OK) {
    Log("Preferences: could not make " + file_.string() + " durable: " + LastError(db_.get(), code).message);
  }
}

SqliteResult SqlitePrefs::PrepareStatements() {
  const std::pair<SqliteStatement*, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"},         {&rollback_, "ROLLBACK"},
      {&upsert_, kUpsertSql},       {&deleteAll_, kDeleteAllSql}, {&saveNumber_, kSaveNumberSql},
  };
  for (const auto& [statement, sql] : statements) {
    if (SqliteResult result = Prepare(db_.get(), sql, *statement); !result.ok()) {
      return result;
    }
  }
  return {};
}

// True also when there was nothing to write; no transaction is opened then and the number stays.
// With sequence_ at 7, the transaction stores 8 along with the entries, and sequence_ becomes 8
// after COMMIT has succeeded. After a failure it is still 7, so the next attempt writes 8 again.
bool SqlitePrefs::Commit() {
  if (!HasUnsaved()) {
    return true;
  }
  SqliteResult result = StepOnce(db_.get(), begin_.get());
  if (result.ok()) {
    result = WriteUnsaved();
  }
  if (result.ok()) {
    sqlite3_bind_int64(saveNumber_.get(), 1, static_cast<int64_t>(sequence_ + 1));
    result = StepOnce(db_.get(), saveNumber_.get());
  }
  if (result.ok()) {
    result = StepOnce(db_.get(), commit_.get());
  }
  if (!result.ok()) {
    // Autocommit is off while a transaction is open. If BEGIN failed, or SQLite has already rolled
    // back by itself, a ROLLBACK here would be an error of its own.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
      StepOnce(db_.get(), rollback_.get());
    }
    // The writes stay unsaved in memory and go out with the next frame's commit.
    ReportFailure(result);
    return false;
  }
  MarkSaved();
  ++sequence_;
  CountSave();
  if (failing_) {
    failing_ = false;
    Log("Preferences: saving to " + file_.string() + " works again");
  }
  return true;
}

// Runs inside Commit's transaction. The delete goes first, so entries set after a clear survive
// it.
SqliteResult SqlitePrefs::WriteUnsaved() {
  if (Cleared()) {
    if (SqliteResult result = StepOnce(db_.get(), deleteAll_.get()); !result.ok()) {
      return result;
    }
  }
  for (const Slot* slot : Unsaved()) {
    BindEntry(upsert_.get(), slot->entry);
    if (SqliteResult result = StepOnce(db_.get(), upsert_.get()); !result.ok()) {
      return result;
    }
  }
  return {};
}

// After the commit: a kill between the two leaves the counter one behind the store, which is no loss.
void SqlitePrefs::CountSave() {
  if (counter_ && !counter_->Write(sequence_)) {
    // Dropping the counter ends further attempts, so the message appears once per store.
    counter_.reset();
    Log("Preferences: cannot write the save counter beside " + file_.string() + "; lost saves will go unnoticed");
  }
}

void SqlitePrefs::StartCheckpointer() {
  if (sqlite3_threadsafe() == 0) {
    return;  // SQLite then checkpoints inside commits, which is slower but correct
  }
  std::string error;
  checkpointer_ = WalCheckpointer::Start(file_, error);
  if (!checkpointer_) {
    Log("Preferences: saving without a background checkpoint, some frames will wait: " + error);
    return;
  }
  // The hook replaces SQLite's automatic checkpoint on this connection, so it is set once the
  // thread is known to run; the early returns above keep the automatic one.
  checkpointer_->Watch(db_.get());
}

void SqlitePrefs::ReportCheckpointFailure() {
  if (!checkpointer_) {
    return;
  }
  if (const std::optional<std::string> failure = checkpointer_->TakeFailure()) {
    Log("Preferences: could not copy the log of " + file_.string() + " into it: " + *failure);
  }
}

// failing_ limits the log to one line per outage, though Commit is tried again each frame; the
// first commit that succeeds clears it.
void SqlitePrefs::ReportFailure(const SqliteResult& result) {
  if (!failing_) {
    failing_ = true;
    Log("Preferences: could not save to " + file_.string() + ": " + result.message + "; retrying every frame");
  }
}

}  // namespace fl
