/*
 * Runs a program from text lines: each line names a command, acts on a running Application and
 * yields at most one reply line. Execute splits off the first word, finds it in a single table
 * filled during static initialisation, and turns the result or an exception into a one-line reply.
 * Commands that name a target go through ResolveObject, ResolveComponent and ResolveMember, which
 * call one another to read forms such as Object:Class.member. Commands that pass time end in
 * RunFrame, which does nothing once a quit is requested. After finished_ is set, further commands
 * are refused.
 */
#include "platform/app/driver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/app/line_reader.h"
#include "platform/core/float_chars.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_events.h"

namespace fl {
namespace {

// The argument pattern at the front of a description is plain text for help. Nothing parses it, so
// each command has to check its own arguments.
struct CommandEntry {
  Driver::Command run;
  std::string description;
};

// Filled by static initialisers across the program, so it is made on first use.
std::map<std::string, CommandEntry, std::less<>>& Commands() {
  // The transparent std::less<> lets Dispatch look up a string_view without building a std::string
  // first.
  static std::map<std::string, CommandEntry, std::less<>> commands;
  return commands;
}

// The result is a view into the caller's buffer, so it must not outlive that buffer. Text of
// blanks alone gives an empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

}  // namespace

// Blanks before the first word are skipped, but just one blank after it is dropped: "  set  x "
// gives "set" and " x ".
std::pair<std::string_view, std::string_view> Driver::SplitVerbatim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {{}, {}};
  s = s.substr(first);
  const auto space = s.find_first_of(" \t");
  if (space == std::string_view::npos) return {s, {}};
  return {s.substr(0, space), s.substr(space + 1)};
}

std::pair<std::string_view, std::string_view> Driver::SplitWord(std::string_view s) {
  s = Trim(s);
  const auto space = s.find_first_of(" \t");
  // With no second word the rest is an empty view, which is how the commands recognise a missing
  // argument.
  if (space == std::string_view::npos) return {s, {}};
  return {s.substr(0, space), Trim(s.substr(space + 1))};
}

namespace {

bool ParseDouble(std::string_view text, double& out) {
  if (text.empty()) return false;
  const auto [end, ec] = FloatFromChars(text.data(), text.data() + text.size(), out);
  // The number must fill the whole text, so trailing characters are refused, and so are infinities
  // and NaN, which would otherwise slip through the range checks of the callers.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// The length of the well-formed UTF-8 sequence at the start of s (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
size_t Utf8SequenceLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  // Reads the first byte unconditionally, so s must not be empty; the loop in EscapeForReplyLine
  // guarantees that.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 followed by a byte below A0 would encode a value under U+0800, which fits in two bytes;
    // ED followed by A0 or more would be a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // The same idea for four bytes: F0 below 90 would stay under U+10000, and F4 above 8F would
    // pass U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size is tested first, so a sequence cut off at the end of the text is rejected before its
  // second byte is read.
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Text made safe for one reply line: control bytes and stray bytes become visible escapes.
std::string EscapeForReplyLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    // Control characters are ASCII and so have length 1 here; they have to be caught by their
    // value in the branches below, before the final branch copies them.
    const size_t length = Utf8SequenceLength(text);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == 0) {
      out += "\\0";
    } else if (c < 0x20 || c == 0x7F || length == 0) {
      // Room for a backslash, an x, two hex digits and the terminating NUL; one byte never needs
      // more than two digits, so 0x1B becomes \x1B.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      // Backslashes are copied as they are. That keeps the escapes inside a JSON reply intact, and
      // it lets Execute escape an Error reply a second time without changing it.
      out.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    text.remove_prefix(1);
  }
  return out;
}

bool ParseLong(std::string_view text, long long& out) {
  if (text.empty()) return false;
  // from_chars accepts no leading blank or plus sign and reports a number too large for long long
  // through ec, so " 5", "+5" and an overflow all fail.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

Value PrefValue(const PrefEntry& e) {
  switch (e.type) {
    case PrefType::Int: return e.intValue;
    case PrefType::Float: return FloatJson(e.floatValue);
    case PrefType::String: return e.stringValue;
  }
  // Reached when the type holds none of the three listed values; the reply then shows null.
  return nullptr;
}

// Recurses through the children, so a destroyed child drops out together with everything below it.
// Components without a class name are left out of the list.
Value TreeOf(const SceneObject& o) {
  Value components = Value::array();
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    const std::string_view name = c->ClassName();
    if (!name.empty()) components.push_back(std::string(name));
  }
  Value children = Value::array();
  for (const auto& child : o.children()) {
    if (!child->destroyed()) children.push_back(TreeOf(*child));
  }
  return Value{{"name", o.name()},
               {"active", o.activeInHierarchy()},
               {"tag", o.tag()},
               {"components", std::move(components)},
               {"children", std::move(children)}};
}

}  // namespace

Driver::Driver(Application& app) : app_(app) {}

// Two commands of one name would leave it to the order of start-up which one runs.
void Driver::AddCommand(std::string name, Command command, std::string description) {
  // The name is copied into the key rather than moved, because the message below still needs it.
  // try_emplace leaves an existing entry unchanged.
  const bool added = Commands().try_emplace(name, CommandEntry{std::move(command), std::move(description)}).second;
  // For commands added by a static initialiser nothing can catch this, so a duplicate name stops
  // the program at start-up.
  if (!added) throw std::logic_error("driver command " + name + " is added twice");
}

// The value itself carries no information. Its initialiser is run for the side effect of filling
// the table before main starts.
const bool Driver::kOwnCommands = Driver::AddOwnCommands();

bool Driver::AddOwnCommands() {
  // std::function accepts a pointer to a member function and calls it on the first argument, here
  // the Driver&, so these handlers need no wrapper. Handlers with another signature are wrapped in
  // lambdas.
  AddCommand("step", &Driver::Step, "S: runs frames until S more seconds of real time have passed (0 to 86400)");
  AddCommand("frames", &Driver::Frames, "N: runs N frames");
  AddCommand("fps", &Driver::Fps, "F: the frame rate of later frames, 1 to 1000");
  AddCommand(
      "scene", [](Driver& d, std::string_view) { return Json(d.world().sceneName()); }, "the name of the active scene");
  AddCommand(
      "timescale", [](Driver& d, std::string_view) { return Json(FloatJson(d.world().time().timeScale)); },
      "the current time scale");
  AddCommand("wallclock", &Driver::MoveWallClock, "S: moves the simulated wall clock by S seconds (may be negative)");
  AddCommand("text", &Driver::Text, "T: the text of label T, or of the first label below T");
  AddCommand("active", &Driver::Active, "T: whether T is active in the hierarchy");
  AddCommand("get", &Driver::Get, "T: the value of a field");
  AddCommand("set", &Driver::Set, "T V: sets a field to the JSON value V");
  AddCommand("call", &Driver::Call, "T [ARG]: runs a registered operation with an optional JSON number or string");
  AddCommand("pref", &Driver::Pref, "KEY: the stored value under KEY, or null");
  AddCommand("setpref", &Driver::SetPref, "KEY int|float|string VALUE: stores a value directly");
  AddCommand(
      "prefs", [](Driver& d, std::string_view) { return d.AllPrefs(); }, "every stored key with its value");
  AddCommand("find", &Driver::FindName, "NAME: the paths of every object with this name");
  AddCommand("with", &Driver::With, "CLASS: the paths of every object that carries a component of class CLASS");
  AddCommand("tree", &Driver::Tree, "[T]: the objects under T, or under the scene, with their components");
  AddCommand(
      "log", [](Driver& d, std::string_view) { return d.TakeLog(); }, "the debug log lines since the last log");
  AddCommand(
      "restart", [](Driver& d, std::string_view) { return d.Restart(); },
      "leaves the scene as quitting does and starts afresh from the launch scene");
  AddCommand(
      "quit", [](Driver& d, std::string_view) { return d.Quit(); }, "leaves as quitting does; later lines are refused");
  AddCommand(
      "help", [](Driver&, std::string_view) { return Help(); }, "every command with its one-line description");
  // Called from here so that the device commands enter the table within the same initialiser.
  // Their names must differ from the ones above, or AddCommand throws.
  AddDeviceCommands();
  return true;
}

std::string Driver::Error(std::string_view reason) { return "error: " + EscapeForReplyLine(reason); }

// JSON lets DEL stand raw inside a string, but the reply line's net would turn it into an escape
// that JSON does not know; written as \u007f it is the same string and stays JSON. DEL never
// occurs outside a string, so every one can be replaced.
std::string Driver::Json(const Value& value) {
  // Indent -1 keeps the dump on one line, and the replace handler puts U+FFFD in place of invalid
  // UTF-8, where the default handler would throw.
  const std::string dumped = value.dump(-1, ' ', false, Value::error_handler_t::replace);
  std::string out;
  out.reserve(dumped.size());
  for (const char c : dumped) {
    if (c == '\x7f') {
      out += "\\u007f";
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> Driver::Execute(std::string_view line) {
  // A line break is no part of a text; every other blank at the end of the line may be.
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  // Taken before the trim below, which would cut the trailing blanks. It is a view into the
  // caller's line, so it is of use only while this command runs.
  verbatimArgs_ = SplitVerbatim(line).second;
  line = Trim(line);
  // Tested before finished_, so blank lines and comments get no reply even after the game has been
  // left.
  if (line.empty() || line.front() == '#') return std::nullopt;
  if (finished_) return Error("the game has been left");
  const auto [command, args] = SplitWord(line);
  ForgetDrawnUi(world());  // a command may change the interface behind the last drawn frame's back
  try {
    // A command's own reply is JSON, "ok" or an error; the escape is the net under a command
    // that hands back raw text.
    std::string reply = EscapeForReplyLine(Dispatch(command, args));
    // Covers a quit that the game asked for while the command ran. After the quit command
    // finished_ is already true, so Leave is not called a second time. The command's own reply is
    // still returned, and the refusals start with the next command.
    if (!finished_ && app_.quitRequested()) {
      app_.Leave();
      finished_ = true;
    }
    return reply;
  } catch (const std::exception& e) {
    // Turning the exception into a reply lets RunDriver carry on with the next line.
    return Error(e.what());
  }
}

std::string Driver::Dispatch(std::string_view command, std::string_view args) {
  const auto& commands = Commands();
  if (auto it = commands.find(command); it != commands.end()) return it->second.run(*this, args);
  return Error("unknown command " + std::string(command));
}

std::string Driver::Restart() {
  // fps_ belongs to the driver and is not reset, so a rate set before the restart also applies
  // after it.
  app_.Restart();
  return Ok();
}

std::string Driver::Quit() {
  app_.Leave();
  // Set here so that Execute skips its own call to Leave.
  finished_ = true;
  return Ok();
}

// One line, as every reply: an object of command names, each with its description.
std::string Driver::Help() {
  Value list = Value::object();
  for (const auto& [name, entry] : Commands()) list[name] = entry.description;
  return Json(list);
}

void Driver::RunFrame(double seconds) {
  // The last gate before the application: a frame asked for after leaving or after a quit request
  // is dropped without an error.
  if (finished_ || app_.quitRequested()) return;
  app_.Frame(seconds);
}

void Driver::RunFrames(int count) {
  // The quit test in the loop ends a long run early instead of counting through frames that
  // RunFrame would drop anyway.
  for (int i = 0; i < count && !app_.quitRequested(); ++i) RunFrame(1.0 / fps_);
}

std::string Driver::Step(std::string_view args) {
  double seconds = 0;
  if (!ParseDouble(args, seconds) || seconds < 0) return Error("step needs seconds, a number of 0 or more");
  if (seconds > 86400) return Error("step takes at most 86400 seconds at a time");
  const double frame = 1.0 / fps_;
  // The small addend keeps a quotient that rounding left just under a whole number from losing a
  // frame. At 60 frames per second, 0.11 seconds is 6.6 frames: six whole ones here and about 0.01
  // seconds left for a shorter last frame.
  const auto whole = static_cast<long long>(std::floor(seconds / frame + 1e-9));
  for (long long i = 0; i < whole && !app_.quitRequested(); ++i) RunFrame(frame);
  const double rest = seconds - static_cast<double>(whole) * frame;
  // Rounding can leave a tiny or slightly negative rest, which must not become a frame of its own.
  if (rest > 1e-9) RunFrame(rest);
  return Ok();
}

std::string Driver::Frames(std::string_view args) {
  long long n = 0;
  if (!ParseLong(args, n) || n < 0) return Error("frames needs a whole number of 0 or more");
  // The limit also keeps the cast to int below within range.
  if (n > 10'000'000) return Error("frames takes at most 10000000 frames at a time");
  RunFrames(static_cast<int>(n));
  return Ok();
}

std::string Driver::Fps(std::string_view args) {
  double f = 0;
  // The lower bound keeps 1 / fps_ finite and at most one second per frame.
  if (!ParseDouble(args, f) || f < 1 || f > 1000) return Error("fps needs a frame rate from 1 to 1000");
  fps_ = f;
  return Ok();
}

std::string Driver::MoveWallClock(std::string_view args) {
  double s = 0;
  if (!ParseDouble(args, s)) return Error("wallclock needs seconds (a number, may be negative)");
  // The clock counts from the year 1 to the year 9999: a move past that span has nowhere to land.
  constexpr double kCalendarSeconds = 10000.0 * 366 * 86400;
  // The limit is 10000 years of 366 days, or 316224000000 seconds, in either direction. It is
  // checked before the clock is touched, so a refused move does not switch the clock to simulated
  // time.
  if (std::fabs(s) > kCalendarSeconds) return Error("wallclock moves at most 10000 years: " + std::string(args));
  WallClock& clock = world().wallClock();
  if (!clock.simulated()) {
    const double elapsed = world().time().realtimeSinceStartup * static_cast<double>(kTicksPerSecond);
    // Happens on the first move, while the clock is not yet simulated. The starting value is the
    // local time less the time since start-up, in ticks: with realtimeSinceStartup at 30, the
    // local time of 30 seconds ago. Later moves skip this and build on the clock as it stands.
    clock.Simulate(WallClock::RealLocalNow() - static_cast<uint64_t>(elapsed));
  }
  clock.Move(s);
  return Ok();
}

Component* Driver::LiveInstance(const ClassInfo& info, std::string* error) {
  if (info.instance) {
    // A class may register its own accessor, which takes precedence; when it yields null, the scan
    // below decides.
    if (Component* c = info.instance()) return c;
  }
  Component* only = nullptr;
  int count = 0;
  for (Component* c : world().AllComponents()) {
    if (!c || c->destroyed()) continue;
    const ClassInfo* ci = ClassOf(*c);
    if (ci && ci->IsA(info)) {
      only = c;
      ++count;
    }
  }
  // A bare class name is accepted only when exactly one component matches. With none or several,
  // null is returned and error says which case it was.
  if (count == 1) return only;
  *error = count == 0 ? "no live " + info.name : "several " + info.name + " components; give an object";
  return nullptr;
}

// Tries three readings in order: an object that Find knows, a member whose value refers to an
// object, and a class with one live instance. An object therefore wins over a class of the same
// name. On null, error holds the message of the reading that fits the text best.
SceneObject* Driver::ResolveObject(std::string_view target, std::string* error) {
  target = Trim(target);
  // Kept aside while the other readings are tried, and reported only when none of them applies.
  std::string findError;
  if (SceneObject* o = world().Find(target, &findError)) return o;
  // A field that refers to an object stands for that object.
  if (target.find('.') != std::string_view::npos) {
    std::string memberError;
    if (auto m = ResolveMember(target, &memberError)) {
      // An empty optional from a built-in member becomes null, which is reported below as "is
      // null".
      const Value v = m->field ? m->field->get(*m->component) : m->builtin->get(*m->object).value_or(Value());
      if (v.is_string()) {
        // The string goes to Find directly and not back into this method, so a field's value is
        // followed one step and is not itself read as a member or a class.
        if (SceneObject* o = world().Find(v.get<std::string>(), error)) return o;
        return nullptr;
      }
      *error = std::string(target) + (v.is_null() ? " is null" : " does not refer to an object");
      return nullptr;
    }
    // Decides whose error to show. With a known class before the first dot, or with a colon, the
    // text was meant as a member, so that error is the useful one. Otherwise it may be an object
    // name that happens to contain a dot, and the search goes on.
    if (FindClass(target.substr(0, target.find('.'))) || target.find(':') != std::string_view::npos) {
      *error = memberError;
      return nullptr;
    }
  }
  // A class name that names no object stands for the object of its live instance.
  if (const ClassInfo* info = FindClass(target)) {
    std::string instanceError;
    if (Component* c = LiveInstance(*info, &instanceError)) return &c->object();
    *error = instanceError;
    return nullptr;
  }
  *error = findError;
  return nullptr;
}

Component* Driver::ResolveComponent(std::string_view objectPart, std::string_view className, std::string* error) {
  const ClassInfo* info = FindClass(className);
  if (!info) {
    *error = "unknown class " + std::string(className);
    return nullptr;
  }
  // Without an object the class alone has to identify the component, which works only for a single
  // live instance.
  if (objectPart.empty()) return LiveInstance(*info, error);
  SceneObject* o = ResolveObject(objectPart, error);
  if (!o) return nullptr;
  Component* c = o->GetComponentByClass(className);
  if (!c) *error = "object " + std::string(objectPart) + " has no " + std::string(className);
  return c;
}

// A successful result has object set and exactly one of builtin and field; component goes with
// field. Callers test builtin first to know which accessor to use.
std::optional<Driver::Member> Driver::ResolveMember(std::string_view target, std::string* error) {
  target = Trim(target);
  // Splitting at the last colon lets the object part be a member reference too: "A:B.c:D.e" gives
  // the object "A:B.c" and the member "D.e". ResolveObject then sends "A:B.c" back here, and the
  // text shrinks with each round, so the recursion ends.
  const auto colon = target.rfind(':');
  const std::string_view objectPart = colon == std::string_view::npos ? std::string_view{} : target.substr(0, colon);
  const std::string_view rest = colon == std::string_view::npos ? target : target.substr(colon + 1);
  const auto dot = rest.find('.');
  // Both sides of the dot must be non-empty, so "Class", ".member" and "Class." are all refused.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
    *error = "expected Class.member or Object:Class.member, got " + std::string(target);
    return std::nullopt;
  }
  const std::string_view className = rest.substr(0, dot);
  const std::string_view memberName = rest.substr(dot + 1);
  Member m;
  if (const ObjectClassInfo* builtin = FindObjectClass(className)) {
    const ObjectMemberInfo* member = builtin->Find(memberName);
    if (!member) {
      *error = "no member " + std::string(memberName) + " on " + std::string(className);
      return std::nullopt;
    }
    // Built-in classes have no counterpart to LiveInstance, so the object must be given.
    if (objectPart.empty()) {
      *error =
          std::string(className) + "." + std::string(memberName) + " needs an object: OBJECT:" + std::string(target);
      return std::nullopt;
    }
    m.object = ResolveObject(objectPart, error);
    if (!m.object) return std::nullopt;
    // The read serves as a probe: an empty result means the object lacks this part. The value is
    // discarded here and read again by the caller.
    if (!member->get(*m.object)) {
      *error = "object " + std::string(objectPart) + " has no " + std::string(className);
      return std::nullopt;
    }
    m.builtin = member;
    return m;
  }
  m.component = ResolveComponent(objectPart, className, error);
  if (!m.component) return std::nullopt;
  m.object = &m.component->object();
  // Fields are looked up on the class of the component found, which need not be the class that was
  // typed.
  const ClassInfo* info = ClassOf(*m.component);
  m.field = info ? info->FindField(memberName) : nullptr;
  if (!m.field) {
    *error = "no field " + std::string(memberName) + " on " + std::string(className);
    return std::nullopt;
  }
  return m;
}

std::string Driver::Text(std::string_view args) {
  std::string error;
  SceneObject* o = ResolveObject(args, &error);
  if (!o) return Error(error);
  if (auto text = LabelTextOf(*o)) return Json(*text);
  return Error("object " + std::string(args) + " has no label");
}

std::string Driver::Active(std::string_view args) {
  std::string error;
  SceneObject* o = ResolveObject(args, &error);
  if (!o) return Error(error);
  return Json(o->activeInHierarchy());
}

std::string Driver::Get(std::string_view args) {
  std::string error;
  const auto m = ResolveMember(args, &error);
  if (!m) return Error(error);
  if (m->builtin) return Json(m->builtin->get(*m->object).value_or(Value()));
  return Json(m->field->get(*m->component));
}

std::string Driver::Set(std::string_view args) {
  const auto [target, text] = SplitWord(args);
  if (text.empty()) return Error("set needs a target and a JSON value");
  // The last argument turns exceptions off, so malformed text yields a discarded value that the
  // next line can test.
  const Value v = Value::parse(text, nullptr, false);
  if (v.is_discarded()) return Error("not a JSON value: " + std::string(text));
  std::string error;
  const auto m = ResolveMember(target, &error);
  if (!m) return Error(error);
  if (m->builtin) {
    // Setters report a problem as text and success as an empty string; the end of the method
    // relies on that.
    error = m->builtin->set(*m->object, v);
  } else if (!m->field->set) {
    error = "field " + m->field->name + " is read-only";
  } else {
    error = m->field->set(*m->component, v);
  }
  return error.empty() ? Ok() : Error(std::string(target) + ": " + error);
}

std::string Driver::Call(std::string_view args) {
  const auto [target, argText] = SplitWord(args);
  if (target.empty()) return Error("call needs Class.operation or Object:Class.operation");
  Value arg;
  if (!argText.empty()) {
    arg = Value::parse(argText, nullptr, false);
    if (arg.is_discarded() || !(arg.is_number() || arg.is_string())) {
      return Error("the argument must be a JSON number or string, got " + std::string(argText));
    }
  }
  // The same split as in ResolveMember, done here because an operation is not a field and would
  // not be found there.
  const auto colon = target.rfind(':');
  const std::string_view objectPart = colon == std::string_view::npos ? std::string_view{} : target.substr(0, colon);
  const std::string_view rest = colon == std::string_view::npos ? target : target.substr(colon + 1);
  const auto dot = rest.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
    return Error("expected Class.operation or Object:Class.operation, got " + std::string(target));
  }
  std::string error;
  Component* c = ResolveComponent(objectPart, rest.substr(0, dot), &error);
  if (!c) return Error(error);
  // A null pointer tells the operation that no argument was given, as distinct from any value that
  // was.
  error = CallOperation(*c, rest.substr(dot + 1), argText.empty() ? nullptr : &arg);
  return error.empty() ? Ok() : Error(error);
}

std::string Driver::Pref(std::string_view args) {
  if (args.empty()) return Error("pref needs a key");
  // The key is the whole argument, inner blanks included, whereas setpref takes just the first
  // word as its key.
  const auto entry = Prefs().Entry(args);
  return Json(entry ? PrefValue(*entry) : Value());
}

std::string Driver::SetPref(std::string_view args) {
  const auto [key, rest] = SplitWord(args);
  // The value of a string is cut from the verbatim line instead: "k string  hi " loses "k ", then
  // "string ", and leaves " hi " with its outer blanks.
  const auto [type, trimmed] = SplitWord(rest);
  // A string is the rest of the line as it stands; a number may have blanks around it.
  const std::string_view value =
      type == "string" ? SplitVerbatim(SplitVerbatim(VerbatimArgs()).second).second : trimmed;
  if (key.empty() || type.empty()) return Error("setpref needs KEY int|float|string VALUE");
  if (type == "int") {
    long long n = 0;
    if (!ParseLong(value, n)) return Error("not a whole number: " + std::string(value));
    // ParseLong reads a wider type, so the range has to be checked before the cast, which would
    // otherwise store a different number.
    if (n < INT32_MIN || n > INT32_MAX) return Error("out of the 32-bit range: " + std::string(value));
    Prefs().SetInt(key, static_cast<int>(n));
  } else if (type == "float") {
    double d = 0;
    if (!ParseDouble(value, d)) return Error("not a number: " + std::string(value));
    // The bound is the largest finite float written as a double; converting anything beyond it to
    // float is undefined.
    if (std::fabs(d) > 3.4028234663852886e38) return Error("out of the 32-bit float range: " + std::string(value));
    Prefs().SetFloat(key, static_cast<float>(d));
  } else if (type == "string") {
    // The rest of the line, verbatim; a JSON string literal is taken as its text.
    std::string text(value);
    if (!value.empty() && value.front() == '"') {
      const Value parsed = Value::parse(value, nullptr, false);
      // Text that starts with a quote but does not parse as a JSON string is stored as typed,
      // quote included.
      if (parsed.is_string()) text = parsed.get<std::string>();
    }
    Prefs().SetString(key, text);
  } else {
    return Error("the type must be int, float or string, got " + std::string(type));
  }
  return Ok();
}

std::string Driver::AllPrefs() {
  Value all = Value::object();
  for (const PrefEntry& e : Prefs().Entries()) all[e.key] = PrefValue(e);
  return Json(all);
}

std::string Driver::FindName(std::string_view args) {
  if (args.empty()) return Error("find needs a name");
  Value paths = Value::array();
  for (SceneObject* o : world().FindAll(args)) paths.push_back(o->Path());
  return Json(paths);
}

std::string Driver::With(std::string_view args) {
  const ClassInfo* info = FindClass(args);
  if (!info) return Error("unknown class " + std::string(args));
  Value paths = Value::array();
  // An object with several matching components is listed once. The set holds objects and not
  // paths, so two objects that share a path both appear.
  std::set<const SceneObject*> seen;
  for (Component* c : world().AllComponents()) {
    if (!c || c->destroyed()) continue;
    const ClassInfo* ci = ClassOf(*c);
    // The insert comes last in the condition, so an object is marked as seen only once a component
    // has matched.
    if (ci && ci->IsA(*info) && seen.insert(&c->object()).second) paths.push_back(c->object().Path());
  }
  return Json(paths);
}

std::string Driver::Tree(std::string_view args) {
  if (!args.empty()) {
    std::string error;
    SceneObject* o = ResolveObject(args, &error);
    if (!o) return Error(error);
    return Json(TreeOf(*o));
  }
  // Every root, under a node that stands for the loaded scene.
  Value roots = Value::array();
  for (SceneObject* root : world().Roots()) roots.push_back(TreeOf(*root));
  // Has the same keys as a node from TreeOf, so a reader of the reply can treat the scene like any
  // other object.
  return Json(Value{{"name", world().sceneName()},
                    {"active", true},
                    {"tag", ""},
                    {"components", Value::array()},
                    {"children", std::move(roots)}});
}

std::string Driver::TakeLog() {
  Value lines = Value::array();
  for (auto& line : TakeLogLines()) lines.push_back(std::move(line));
  return Json(lines);
}

// After the game has been left, lines are still read and each one is refused, so a tool that
// sent more gets a reply to every line. A stop from outside ends the reading at once.
void RunDriver(Application& app, std::FILE* in, std::FILE* out) {
  Driver driver(app);
  // The reader takes the descriptor rather than the FILE, so input that stdio had already buffered
  // in the FILE would be missed.
  LineReader reader(fileno(in));
  std::string line;
  while (reader.Next(line)) {
    if (auto reply = driver.Execute(line)) {
      std::fputs(reply->c_str(), out);
      std::fputc('\n', out);
      // Without the flush a tool that waits for each reply before sending its next line could wait
      // forever.
      std::fflush(out);
    }
  }
  // End of input behaves like quit.
  app.Leave();
}

}  // namespace fl
