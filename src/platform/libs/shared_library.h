#pragma once
// A system library opened while the game runs rather than when it starts. The window and sound
// libraries pull in dozens of others (X11, Wayland, the sound servers and their codecs) the moment
// they are loaded; opening them only when a mode first needs them keeps a headless start as small
// as the game itself, and lets an off-screen start leave the sound libraries out.
#include <string>
#include <utility>
#include <vector>

namespace fl {

class SharedLibrary {
 public:
  // Opens the first of the names that loads; a later name is a fallback (an unversioned link).
  // It stays open for the rest of the run: the libraries start threads and register exit handlers
  // that outlive any object of the game.
  explicit SharedLibrary(const std::vector<std::string>& names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  // Why none of the names opened, or which symbol was missing; empty while all is well.
  const std::string& problem() const { return problem_; }
  // The address of a symbol, or nullptr (and the reason kept in problem()).
  void* Symbol(const char* name);

 private:
  void* handle_ = nullptr;
  std::string problem_;
};

// Opens a library and fills a table of its functions, `fill` looking each one up with
// FL_LOOK_UP: the table and "" when every one is there, else an empty table and why not.
template <class Table, class Fill>
std::pair<Table, std::string> OpenTable(const std::vector<std::string>& names, Fill fill) {
  SharedLibrary library(names);
  if (!library.loaded()) return {Table{}, library.problem()};
  Table table;
  if (!fill(library, table)) return {Table{}, "it is too old: " + library.problem()};
  return {table, ""};
}

#define FL_LOOK_UP(library, table, name) \
  ((table).name = reinterpret_cast<decltype((table).name)>((library).Symbol(#name))) != nullptr

}  // namespace fl
