/*
 * Keeps one text in one file and swaps it in a single step: Save writes a temporary file, syncs it
 * and renames it over the real one. The paths derive from SAVE_FOLDER, which follows the override
 * set through UseDataPath, or else the application's data path. Init has to have made the folder
 * before Save can write there; Load does without it and returns nothing.
 */
#include "frame/save/save_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "platform/app/data_dir.h"
#include "platform/core/log.h"

namespace fl {
namespace {

std::optional<std::string>& Folder() {
  static std::optional<std::string> folder;
  return folder;
}

std::string FolderUnder(const std::filesystem::path& dataPath) { return dataPath.string() + "/Data/"; }

// Writes and syncs the text, so the rename that follows never exposes a file still on its way.
bool WriteSynced(const std::filesystem::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    Log("SaveSystem: cannot write " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // The order counts: fflush hands the C library's buffer to the system, and fsync can only push
  // to disk what has arrived there.
  written = written && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  // Taken before fclose, which may set errno anew. The file is closed after a failed write too,
  // and a failing close counts as a failed write because buffered errors can surface that late.
  int problem = written ? 0 : errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    problem = errno;
  }
  if (!written) {
    Log("SaveSystem: cannot write " + file.string() + ": " + std::strerror(problem));
    return false;
  }
  return true;
}

}  // namespace

const std::string& SaveSystem::SAVE_FOLDER() {
  // The running game's data folder (--data-dir), unless a test chose one.
  static std::string running;
  if (Folder()) return *Folder();
  // Built again at each call, so a data path that changes during the run is followed.
  running = FolderUnder(ApplicationDataPath());
  return running;
}

void SaveSystem::UseDataPath(const std::filesystem::path& dataPath) {
  if (dataPath.empty()) {
    Folder().reset();
  } else {
    Folder() = FolderUnder(dataPath);
  }
}

std::filesystem::path SaveSystem::File() { return std::filesystem::path(SAVE_FOLDER()) / kFileName; }

void SaveSystem::Init() {
  std::error_code error;
  std::filesystem::create_directories(SAVE_FOLDER(), error);
  if (error) Log("SaveSystem: cannot make the folder " + SAVE_FOLDER() + ": " + error.message());
}

bool SaveSystem::Save(const std::string& saveString) {
  const std::filesystem::path file = File();
  std::filesystem::path temporary = file;
  // The temporary file sits in the same folder because a rename cannot cross file systems.
  temporary += ".tmp";
  if (!WriteSynced(temporary, saveString)) return false;
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    Log("SaveSystem: cannot replace " + file.string() + ": " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

std::optional<std::string> SaveSystem::Load() {
  const std::filesystem::path file = File();
  std::error_code error;
  // The overload with an error code does not throw, so a missing file or folder simply means no
  // save.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    Log("SaveSystem: cannot read " + file.string());
    return std::nullopt;
  }
  return text.str();
}

}  // namespace fl
