#pragma once
// The command driver: text commands in, one reply line out (see docs/driver.md).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/application.h"
#include "platform/core/reflection.h"

namespace fl {

class Driver {
 public:
  explicit Driver(Application& app);

  // The reply to one line: "ok", a JSON value, or "error: REASON"; nullopt for blank lines and
  // comments.
  std::optional<std::string> Execute(std::string_view line);
  // The game has been left (quit, or the game quit itself): no more commands.
  bool finished() const { return finished_; }

  // The one command table: the driver's own commands, the devices' (pointer, click, press,
  // screenshot, ...) and the game's, each one entry with the one line that `help` gives for it.
  // A command gets the rest of its line and returns its reply line. A name is added once.
  using Command = std::function<std::string(Driver&, std::string_view args)>;
  static void AddCommand(std::string name, Command command, std::string description);

  // Target resolution, for commands of the modules too.
  SceneObject* ResolveObject(std::string_view target, std::string* error);
  Component* ResolveComponent(std::string_view objectPart, std::string_view className, std::string* error);
  void RunFrames(int count);
  Application& app() { return app_; }
  World& world() { return app_.world(); }

  static std::string Ok() { return "ok"; }
  // "error: REASON" on one line: line breaks, NULs, other control bytes and bytes that are not
  // UTF-8 in the reason (often a quoted piece of the line) are written as escapes.
  static std::string Error(std::string_view reason);
  static std::string Json(const Value& value);
  // The first word of a line and the rest, both without surrounding blanks.
  static std::pair<std::string_view, std::string_view> SplitWord(std::string_view s);
  // The first word and the rest after the one blank that ends it, the rest verbatim: blanks at
  // its start and end are part of it.
  static std::pair<std::string_view, std::string_view> SplitVerbatim(std::string_view s);
  // The arguments of the command under way as the line gave them, trailing blanks and all.
  std::string_view VerbatimArgs() const { return verbatimArgs_; }

 private:
  struct Member {
    SceneObject* object = nullptr;
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    const ObjectMemberInfo* builtin = nullptr;
  };
  std::optional<Member> ResolveMember(std::string_view target, std::string* error);
  Component* LiveInstance(const ClassInfo& info, std::string* error);
  std::string Dispatch(std::string_view command, std::string_view args);
  void RunFrame(double seconds);

  static bool AddOwnCommands();
  static const bool kOwnCommands;

  std::string Step(std::string_view args);
  std::string Frames(std::string_view args);
  std::string Fps(std::string_view args);
  std::string MoveWallClock(std::string_view args);
  std::string Text(std::string_view args);
  std::string Active(std::string_view args);
  std::string Get(std::string_view args);
  std::string Set(std::string_view args);
  std::string Call(std::string_view args);
  std::string Pref(std::string_view args);
  std::string SetPref(std::string_view args);
  std::string AllPrefs();
  std::string FindName(std::string_view args);
  std::string With(std::string_view args);
  std::string Tree(std::string_view args);
  std::string TakeLog();
  std::string Restart();
  std::string Quit();
  static std::string Help();

  Application& app_;
  double fps_ = 60;
  bool finished_ = false;
  std::string_view verbatimArgs_;
};

// Reads commands from in until it ends or the game is stopped from outside; replies go to out, one
// line each, flushed at once. Lines after the game has been left are refused.
void RunDriver(Application& app, std::FILE* in, std::FILE* out);

// The commands that stand in for the player's devices: pointer, keys, sticks, screenshots.
void AddDeviceCommands();

}  // namespace fl
