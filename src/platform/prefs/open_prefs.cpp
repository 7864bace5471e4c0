#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/detail/save_counter.h"
#include "platform/prefs/detail/sqlite_prefs.h"
#include "platform/prefs/detail/store_format.h"
#include "platform/prefs/detail/wal_scan.h"
#include "platform/prefs/move_aside.h"
#include "platform/prefs/pref_store.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

StoreNotice& Notice() {
  static StoreNotice notice;
  return notice;
}

// The game runs from memory, with the progress the file holds when it can still be read, and the
// player hears that nothing of this run will be kept.
std::unique_ptr<PrefStore> Unsaved(const std::string& why, const fs::path& folder, std::vector<PrefEntry> entries) {
  Log("Preferences: progress will not be saved this run: " + why);
  SetStoreNotice({StoreNotice::Kind::kNotSaved, folder.string()});
  return MakeMemoryPrefs(std::move(entries));
}

// What a store that cannot be written still holds, read without changing anything. In a folder
// that cannot be written SQLite cannot make the index of a log, so a store without a log is read
// as one that nothing changes; one with a log is left unread rather than read without it.
std::vector<PrefEntry> ReadableEntries(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return {};
  LoadedStore found = LoadStoreFile(file);
  const fs::path log = fs::path(file) += "-wal";
  const bool noLog = !fs::exists(log, ec) || fs::file_size(log, ec) == 0;
  if (found.status != LoadedStore::Status::Ok && noLog) found = LoadStoreFile(file, true);
  return found.status == LoadedStore::Status::Ok ? std::move(found.entries) : std::vector<PrefEntry>();
}

// Empty when the folder exists (or was made) and the store can be written there.
std::string FolderProblem(const fs::path& folder, const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (status.type() == fs::file_type::not_found) {
    if (fs::create_directories(folder, ec); ec) {
      return "the folder " + folder.string() + " cannot be created: " + ec.message();
    }
  } else if (!fs::is_directory(status)) {
    return folder.string() + (fs::is_regular_file(status) ? " is a file, not a folder" : " is not a folder");
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    return "the folder " + folder.string() + " cannot be written: " + ErrnoText();
  }
  if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), R_OK | W_OK) != 0) {
    return file.string() + " cannot be written: " + ErrnoText();
  }
  return {};
}

void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

// SQLite replays the log up to its first damaged page and drops the rest silently; the player's
// log says what went.
bool ReportDamagedLog(const fs::path& file) {
  const fs::path log = fs::path(file) += "-wal";
  const LogScan scan = ScanLog(log);
  if (scan.headerDamaged) {
    Log("Preferences: the log " + log.string() + " is damaged at its start; none of it could be read back");
  } else if (scan.lostCommits > 0) {
    Log("Preferences: the log " + log.string() + " is damaged; the last " + std::to_string(scan.lostCommits) +
        " saves in it were lost");
  }
  return scan.lost();
}

// A log cut short or removed leaves a whole store that is older than the last save: only the
// counter beside it shows that.
bool ReportLostSaves(const fs::path& file, const LoadedStore& found) {
  const SaveCounterReading counter = ReadSaveCounter(file);
  if (counter.state == SaveCounterReading::State::Damaged) {
    Log("Preferences: the save counter beside " + file.string() +
        " is damaged; whether saves were lost cannot be told");
  }
  if (counter.state != SaveCounterReading::State::Ok || counter.sequence <= found.sequence) return false;
  Log("Preferences: " + file.string() + " holds save " + std::to_string(found.sequence) + " of " +
      std::to_string(counter.sequence) + "; the last " + std::to_string(counter.sequence - found.sequence) +
      " saves were lost with its log");
  return true;
}

bool ReportDamagedEntries(const fs::path& file, const LoadedStore& found) {
  if (found.damagedKeys.empty()) return false;
  std::string names;
  for (const std::string& name : found.damagedKeys) names += (names.empty() ? "" : ", ") + name;
  Log("Preferences: " + file.string() + " holds damaged entries, which read as new: " + names);
  return true;
}

struct Inspected {
  LoadedStore found;
  bool partLost = false;  // whole, but some of the progress in it was damaged or lost
};

// Reading a store in WAL mode makes its log and index files; a damaged file must be moved aside as
// it was found, so the empty companions the check made go again.
Inspected Inspect(const fs::path& file) {
  const std::vector<fs::path> missing = MissingCompanions(file);
  const bool logDamaged = ReportDamagedLog(file);
  Inspected inspected{LoadStoreFile(file)};
  const LoadedStore& found = inspected.found;
  if (found.status == LoadedStore::Status::Ok) {
    // Every check reports, whatever the others found.
    const bool lostSaves = ReportLostSaves(file, found);
    const bool damagedEntries = ReportDamagedEntries(file, found);
    inspected.partLost = logDamaged || lostSaves || damagedEntries;
  }
  if (found.status == LoadedStore::Status::Damaged || inspected.partLost) {
    std::error_code ec;
    for (const fs::path& companion : missing) {
      fs::remove(companion, ec);
    }
  }
  return inspected;
}

// Builds the empty store under a temporary name and renames it into place, so the store file is
// never seen half made.
SqliteResult CreateFresh(const fs::path& file, const fs::path& folder) {
  fs::path scratch = file;
  scratch += ".new";
  std::error_code ec;
  fs::remove(scratch, ec);  // an empty store left by an interrupted start, nothing more
  for (const char* suffix : kCompanionSuffixes) {
    fs::remove(fs::path(scratch) += suffix, ec);
  }
  if (SqliteResult result = CreateStoreFile(scratch); !result.ok()) {
    return result;
  }
  if (fs::rename(scratch, file, ec); ec) {
    return SqliteResult{SQLITE_CANTOPEN, ec.message()};
  }
  SyncFolder(folder);
  return {};
}

struct Examined {
  LoadedStore found;
  bool fresh = false;     // a new store must be made at the path
  bool partLost = false;  // a new store must be made with the sound entries of the old one
};

// Reads what is at the store's path without changing anything.
Examined Examine(const fs::path& file) {
  using Status = LoadedStore::Status;
  std::error_code ec;
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) {
    if (AnyStoreFilePresent(file)) {
      return {LoadedStore{Status::Damaged, "is missing but the files beside it were left behind", {}}, true};
    }
    return {LoadedStore{}, true};
  }
  if (!fs::is_regular_file(fs::status(file, ec))) {
    return {LoadedStore{Status::Unreadable, "is not a regular file", {}}, false};
  }
  Inspected inspected = Inspect(file);
  const bool damaged = inspected.found.status == Status::Damaged;
  return {std::move(inspected.found), damaged, inspected.partLost};
}

// Moves the old store out of the way, as it was, and makes an empty one. Empty, or why that failed.
std::string MakeFresh(const fs::path& file, const fs::path& folder, const Examined& examined) {
  const LoadedStore& found = examined.found;
  if (found.status == LoadedStore::Status::Damaged || examined.partLost) {
    std::string error;
    const std::optional<fs::path> moved = MoveAside(file, error);
    const std::string what = examined.partLost ? "is damaged" : found.reason;
    if (!moved) {
      return file.string() + " " + what + ", and " + error;
    }
    const bool kept = examined.partLost;
    Log("Preferences: " + file.string() + " " + what + "; moved it to " + moved->string() +
        (kept ? " and started a fresh store with what was sound in it" : " and started a fresh store"));
    SetStoreNotice({kept ? StoreNotice::Kind::kPartLost : StoreNotice::Kind::kProgressLost, moved->string()});
  }
  if (SqliteResult result = CreateFresh(file, folder); !result.ok()) {
    return file.string() + " cannot be created: " + result.message;
  }
  return {};
}

}  // namespace

std::unique_ptr<PrefStore> OpenPrefs(const fs::path& file) {
  SetStoreNotice({});
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (const std::string problem = FolderProblem(folder, file); !problem.empty()) {
    return Unsaved(problem, folder, ReadableEntries(file));
  }
  Examined examined = Examine(file);
  if (examined.found.status == LoadedStore::Status::Unreadable) {
    return Unsaved(file.string() + " " + examined.found.reason, folder, {});
  }
  SqlitePrefs::Entries entries = SqlitePrefs::Entries::kFound;
  if (examined.fresh || examined.partLost) {
    if (const std::string problem = MakeFresh(file, folder, examined); !problem.empty()) {
      return Unsaved(problem, folder, examined.partLost ? std::move(examined.found.entries) : std::vector<PrefEntry>());
    }
    if (!examined.partLost) examined.found.entries.clear();
    examined.found.layout = kStoreLayoutVersion;  // the fresh file's own
    examined.found.sequence = 0;
    entries = SqlitePrefs::Entries::kRewritten;
  }
  std::string error;
  std::vector<PrefEntry> kept = examined.found.entries;
  std::unique_ptr<SqlitePrefs> store = SqlitePrefs::Open(file, std::move(examined.found), entries, error);
  if (!store) {
    return Unsaved(file.string() + " cannot be opened: " + error, folder, std::move(kept));
  }
  return store;
}

const StoreNotice& LastStoreNotice() { return Notice(); }

void SetStoreNotice(StoreNotice notice) { Notice() = std::move(notice); }

}  // namespace fl
