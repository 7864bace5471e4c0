#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/detail/sqlite_prefs.h"
#include "platform/prefs/detail/store_format.h"
#include "platform/prefs/detail/wal_scan.h"
#include "platform/prefs/move_aside.h"
#include "platform/prefs/pref_store.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

std::unique_ptr<PrefStore> Unsaved(const std::string& why) {
  Log("Preferences: progress will not be saved this run: " + why);
  return MakeMemoryPrefs();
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
    return folder.string() + " is not a folder";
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
void ReportDamagedLog(const fs::path& file) {
  const fs::path log = fs::path(file) += "-wal";
  const LogScan scan = ScanLog(log);
  if (scan.headerDamaged) {
    Log("Preferences: the log " + log.string() + " is damaged at its start; none of it could be read back");
  } else if (scan.lostCommits > 0) {
    Log("Preferences: the log " + log.string() + " is damaged; the last " + std::to_string(scan.lostCommits) +
        " saves in it were lost");
  }
}

// Reading a store in WAL mode makes its log and index files; a damaged file must be moved aside as
// it was found, so the empty companions the check made go again.
LoadedStore Inspect(const fs::path& file) {
  const std::vector<fs::path> missing = MissingCompanions(file);
  ReportDamagedLog(file);
  LoadedStore loaded = LoadStoreFile(file);
  if (loaded.status == LoadedStore::Status::Damaged) {
    std::error_code ec;
    for (const fs::path& companion : missing) {
      fs::remove(companion, ec);
    }
  }
  return loaded;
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
  bool fresh = false;  // a new store must be made at the path
};

// Reads what is at the store's path without changing anything.
Examined Examine(const fs::path& file) {
  using Status = LoadedStore::Status;
  std::error_code ec;
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) {
    if (AnyStoreFilePresent(file)) {
      return {LoadedStore{Status::Damaged, "is missing but its log files were left behind", {}}, true};
    }
    return {LoadedStore{}, true};
  }
  if (!fs::is_regular_file(fs::status(file, ec))) {
    return {LoadedStore{Status::Unreadable, "is not a regular file", {}}, false};
  }
  LoadedStore found = Inspect(file);
  const bool damaged = found.status == Status::Damaged;
  return {std::move(found), damaged};
}

// Moves a damaged store out of the way and makes an empty one. Empty, or why that failed.
std::string MakeFresh(const fs::path& file, const fs::path& folder, const LoadedStore& found) {
  if (found.status == LoadedStore::Status::Damaged) {
    std::string error;
    const std::optional<fs::path> moved = MoveAside(file, error);
    if (!moved) {
      return file.string() + " " + found.reason + ", and " + error;
    }
    Log("Preferences: " + file.string() + " " + found.reason + "; moved it to " + moved->string() +
        " and started a fresh store");
  }
  if (SqliteResult result = CreateFresh(file, folder); !result.ok()) {
    return file.string() + " cannot be created: " + result.message;
  }
  return {};
}

}  // namespace

std::unique_ptr<PrefStore> OpenPrefs(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (const std::string problem = FolderProblem(folder, file); !problem.empty()) {
    return Unsaved(problem);
  }
  Examined examined = Examine(file);
  if (examined.found.status == LoadedStore::Status::Unreadable) {
    return Unsaved(file.string() + " " + examined.found.reason);
  }
  if (examined.fresh) {
    if (const std::string problem = MakeFresh(file, folder, examined.found); !problem.empty()) {
      return Unsaved(problem);
    }
    examined.found.entries.clear();
  }
  std::string error;
  std::unique_ptr<SqlitePrefs> store = SqlitePrefs::Open(file, std::move(examined.found.entries), error);
  if (!store) {
    return Unsaved(file.string() + " cannot be opened: " + error);
  }
  return store;
}

}  // namespace fl
