/*
 * Finds a name that neither a store nor its companions occupy, then renames the whole group of
 * files to it. Both the search for a name and the move use one list, the store file followed by
 * its companion suffixes, so a database and its logs are tested and moved as a set. MoveAside
 * settles the target first and then renames old to new pairwise by index.
 */
#include "platform/prefs/move_aside.h"

#include <ctime>
#include <system_error>

namespace fl {
namespace {

// Links are not followed, so a dangling link still counts as present. So does a path whose status
// fails for a reason other than absence, such as denied permission: a name in doubt is treated as
// taken.
bool Present(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path out = path;
  out += suffix;
  return out;
}

// The order is fixed, the store first and then the suffixes in turn, because MoveAside pairs two
// of these lists by index.
std::vector<std::filesystem::path> StoreFiles(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> files{file};
  for (const char* suffix : kCompanionSuffixes) {
    files.push_back(WithSuffix(file, suffix));
  }
  return files;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Appends in steps: GCC 12 misreads "literal" + string temporaries as overlapping copies.
std::filesystem::path Candidate(const std::filesystem::path& file, const std::string& stamp, int n) {
  std::string name = file.string();
  name += ".damaged-";
  name += stamp;
  if (n > 1) {
    name += '-';
    name += std::to_string(n);
  }
  return name;
}

// The stamp counts whole seconds, so a second move within the same second finds n = 1 taken and
// gets the same name ending in "-2". A leftover companion alone is enough to make a name taken.
std::filesystem::path FreeName(const std::filesystem::path& file) {
  const std::string stamp = Timestamp();
  int n = 1;
  while (AnyStoreFilePresent(Candidate(file, stamp, n))) {
    ++n;
  }
  return Candidate(file, stamp, n);
}

}  // namespace

bool AnyStoreFilePresent(const std::filesystem::path& file) {
  for (const std::filesystem::path& path : StoreFiles(file)) {
    if (Present(path)) {
      return true;
    }
  }
  return false;
}

std::vector<std::filesystem::path> MissingCompanions(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> missing;
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::path companion = WithSuffix(file, suffix); !Present(companion)) {
      missing.push_back(std::move(companion));
    }
  }
  return missing;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::filesystem::path target = FreeName(file);
  const std::vector<std::filesystem::path> from = StoreFiles(file);
  const std::vector<std::filesystem::path> to = StoreFiles(target);
  for (size_t i = 0; i < from.size(); ++i) {
    if (!Present(from[i])) {
      continue;
    }
    std::error_code ec;
    std::filesystem::rename(from[i], to[i], ec);
    if (ec) {
      error = "cannot rename " + from[i].string() + " to " + to[i].string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  return target;
}

}  // namespace fl
