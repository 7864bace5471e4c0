#pragma once
// Shared by the preference store tests: a scratch folder per test, byte-level file access and a
// view of the log.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace fl::test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file of `size` bytes, zero but for runs of bytes written in hex at their offsets.
inline std::string BytesFromRuns(size_t size, std::initializer_list<std::pair<size_t, std::string_view>> runs) {
  std::string bytes(size, '\0');
  for (const auto& [offset, hex] : runs) {
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
      bytes[offset + i / 2] = static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
  }
  return bytes;
}

// File names in a folder, sorted.
inline std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// An entry as text with floats as their bits, so comparisons are exact and failures readable.
inline std::string Describe(const PrefEntry& entry) {
  switch (entry.type) {
    case PrefType::Int: return entry.key + ":int=" + std::to_string(entry.intValue);
    case PrefType::Float: {
      char bits[16];
      std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<uint32_t>(entry.floatValue));
      return entry.key + ":float=" + std::to_string(entry.floatValue) + "(0x" + bits + ")";
    }
    case PrefType::String: return entry.key + ":string=\"" + entry.stringValue + "\"";
  }
  return {};
}

inline std::vector<std::string> Listing(const std::vector<PrefEntry>& entries) {
  std::vector<std::string> out;
  for (const PrefEntry& entry : entries) {
    out.push_back(Describe(entry));
  }
  return out;
}

// Writes each entry with its own type.
inline void Put(PrefStore& store, const std::vector<PrefEntry>& entries) {
  for (const PrefEntry& entry : entries) {
    switch (entry.type) {
      case PrefType::Int: store.SetInt(entry.key, entry.intValue); break;
      case PrefType::Float: store.SetFloat(entry.key, entry.floatValue); break;
      case PrefType::String: store.SetString(entry.key, entry.stringValue); break;
    }
  }
}

inline PrefEntry IntEntry(std::string key, int value) { return {std::move(key), PrefType::Int, value}; }
inline PrefEntry FloatEntry(std::string key, float value) { return {std::move(key), PrefType::Float, 0, value}; }
inline PrefEntry StringEntry(std::string key, std::string value) {
  return {std::move(key), PrefType::String, 0, 0.0f, std::move(value)};
}

// Entries sorted by key, as Entries() returns them.
inline std::vector<PrefEntry> Sorted(std::vector<PrefEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return entries;
}

// Names a parameterised case after the `name` of its parameter.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& tested) {
  return tested.param.name;
}

// Runs `work` on the store in a child process, then kills the child with SIGKILL the moment the
// work is done, so nothing after it (no destructor, no exit handler) runs. True when it went so.
inline bool RunThenKill(const fs::path& file, const std::function<void(PrefStore&)>& work) {
  int ready[2];
  if (pipe(ready) != 0) {
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    std::unique_ptr<PrefStore> store = OpenPrefs(file);
    work(*store);
    const char done = 'd';
    if (write(ready[1], &done, 1) != 1) {
      _exit(1);
    }
    for (;;) {
      pause();
    }
  }
  close(ready[1]);
  char done = 0;
  const bool worked = child > 0 && read(ready[0], &done, 1) == 1;
  close(ready[0]);
  if (child <= 0) {
    return false;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return worked && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A fresh folder under the test temp directory, removed afterwards, and a quiet log that the test
// can read.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "flatlife-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    SetLogEcho(false);
    TakeLogLines();
  }

  void TearDown() override {
    SetLogEcho(true);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_, ec)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(root_, ec);
  }

  const fs::path& root() const { return root_; }
  fs::path StoreFile() const { return root_ / "prefs.sqlite"; }

  // The log lines written since the last call, joined.
  static std::string TakeLog() {
    std::string text;
    for (const std::string& line : TakeLogLines()) {
      text += line + "\n";
    }
    return text;
  }

 private:
  fs::path root_;
};

}  // namespace fl::test
