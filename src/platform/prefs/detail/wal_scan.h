#pragma once
// Reads the store's write-ahead log the way SQLite replays it, to tell what a damaged page in it
// costs: SQLite stops at the first page whose checksum fails and drops every commit after it
// without a word.
#include <filesystem>

namespace fl {

struct LogScan {
  bool headerDamaged = false;  // the log's own header fails its checksum: none of it is replayed
  int lostCommits = 0;         // commits written after a damaged page, which SQLite skips
  bool lost() const { return headerDamaged || lostCommits > 0; }
};

// What replaying the log at `walFile` (absent or empty: nothing) would lose.
LogScan ScanLog(const std::filesystem::path& walFile);

}  // namespace fl
