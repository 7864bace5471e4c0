// The driver's commands that reach the devices: pointer and widgets, input actions, the on-screen
// controls, screenshots.
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/app/driver.h"
#include "platform/app/mouse_capture.h"
#include "platform/core/float_chars.h"
#include "platform/input/device_event.h"
#include "platform/input/input_driver.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_layout.h"

namespace fl {
namespace {

// Whitespace-separated numbers; nullopt when any word is not a finite number.
std::optional<std::vector<float>> Numbers(std::string_view text) {
  // Empty or blank text gives an empty vector and not nullopt, so callers that need a number must
  // also check the size.
  std::vector<float> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) break;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
    float v = 0;
    const auto [end, ec] = FloatFromChars(text.data() + i, text.data() + j, v);
    // The number has to end exactly where the word does. One bad word rejects the whole text, so
    // callers never see part of a list.
    if (ec != std::errc() || end != text.data() + j || !std::isfinite(v)) return std::nullopt;
    out.push_back(v);
    i = j;
  }
  return out;
}

// Turns the convention of the device functions, where an empty string means success, into a reply
// line.
std::string Reply(const std::string& problem) { return problem.empty() ? Driver::Ok() : Driver::Error(problem); }

std::string Pointer(Driver& d, PointerAction action, std::string_view target) {
  std::string error;
  SceneObject* o = d.ResolveObject(target, &error);
  if (!o) return Driver::Error(error);
  // The event is delivered first and the frame follows, so the reply is sent after the game has
  // had a frame to react. When the event is refused, no frame runs.
  const std::string problem = DriverPointer(d.world(), *o, action);
  if (!problem.empty()) return Driver::Error(problem);
  d.RunFrames(1);
  return Driver::Ok();
}

// Returns the usage text as the error, or an empty string on success. After success out holds
// exactly two numbers, which is why callers index it without a check.
std::string TwoNumbers(std::string_view args, const char* usage, std::vector<float>& out) {
  const auto n = Numbers(args);
  if (!n || n->size() != 2) return usage;
  out = *n;
  return {};
}

std::string MovePointer(Driver& d, std::string_view args) {
  std::vector<float> xy;
  if (auto e = TwoNumbers(args, "pointer needs X Y on the 1920 x 1080 canvas", xy); !e.empty()) return Driver::Error(e);
  // Runs no frame, unlike the commands built on Pointer; whatever follows from the move in a frame
  // waits for the next one.
  DriverMovePointer(d.world(), {xy[0], xy[1]});
  return Driver::Ok();
}

// The text is the rest of the line verbatim, blanks at either end included.
std::string Type(Driver& d, std::string_view /*args*/) {
  // The args parameter has already lost its outer blanks, so the line is split again from its
  // verbatim form. "type T  hi " gives the text " hi ", since a single blank ends the target.
  const auto [target, text] = Driver::SplitVerbatim(d.VerbatimArgs());
  if (target.empty()) return Driver::Error("type needs an input field and a text");
  std::string error;
  SceneObject* o = d.ResolveObject(target, &error);
  if (!o) return Driver::Error(error);
  return Reply(DriverType(d.world(), *o, std::string(text)));
}

std::string Slide(Driver& d, std::string_view args) {
  const auto [target, value] = Driver::SplitWord(args);
  const auto n = Numbers(value);
  // The size test also catches a missing number, for which Numbers gives an empty vector.
  if (target.empty() || !n || n->size() != 1) return Driver::Error("slide needs a slider and a number");
  std::string error;
  SceneObject* o = d.ResolveObject(target, &error);
  if (!o) return Driver::Error(error);
  return Reply(DriverSlide(d.world(), *o, (*n)[0]));
}

std::string Press(Driver&, std::string_view args) {
  const auto [action, values] = Driver::SplitWord(args);
  const auto n = Numbers(values);
  if (action.empty() || !n || n->size() > 2) return Driver::Error("press needs ACTION [X [Y]]");
  // Optionals keep a missing value apart from a given 0: "press A" passes neither, "press A 0"
  // passes x alone.
  std::optional<float> x, y;
  if (n->size() >= 1) x = (*n)[0];
  if (n->size() == 2) y = (*n)[1];
  return Reply(PressAction(action, x, y));
}

std::string Release(Driver&, std::string_view args) {
  if (args.empty()) return Driver::Error("release needs an action");
  return Reply(ReleaseAction(args));
}

std::string Stick(Driver&, std::string_view args) {
  std::vector<float> xy;
  if (auto e = TwoNumbers(args, "stick needs X Y, each -1 to 1", xy); !e.empty()) return Driver::Error(e);
  // Each axis is checked by itself, so a corner such as (1, 1) is accepted although it lies
  // outside the unit circle.
  if (std::fabs(xy[0]) > 1 || std::fabs(xy[1]) > 1) return Driver::Error("stick needs X Y, each -1 to 1");
  DriverStick(xy[0], xy[1]);
  return Driver::Ok();
}

std::string Pad(Driver&, std::string_view args) {
  const auto [control, values] = Driver::SplitWord(args);
  const auto n = Numbers(values);
  if (control.empty() || !n) return Driver::Error("pad needs CONTROL [X [Y]]");
  // The numbers are handed on uncounted, because how many are wanted depends on the control; a
  // mismatch can only be reported by DriverPad.
  return Reply(DriverPad(control, *n));
}

// The driver's finger, numbered apart from any a touch screen reports.
constexpr long long kDriverFinger = 1LL << 40;

// A finger down and up at a point of the canvas, as the window would report them: to the
// interface and to the devices, so touch becomes the input last used.
std::string Tap(Driver& d, std::string_view args) {
  std::vector<float> xy;
  if (auto e = TwoNumbers(args, "tap needs X Y on the 1920 x 1080 canvas", xy); !e.empty()) return Driver::Error(e);
  // The bounds come from the current interface frame, so the check and the conversion below use
  // the canvas size in force and not a fixed one.
  const Vec2 canvas = CurrentUiFrame(d.world()).scale.size;
  if (xy[0] < 0 || xy[1] < 0 || xy[0] > canvas.x || xy[1] > canvas.y) {
    return Driver::Error("tap needs a point on the canvas, 0 to " + std::to_string(static_cast<int>(canvas.x)) +
                         " by 0 to " + std::to_string(static_cast<int>(canvas.y)));
  }
  // The window reports a touch from its top left, as a share of its size.
  const float x = xy[0] / canvas.x;
  // Canvas y grows upward while touch y grows downward, hence the flip. On a canvas of 1920 by
  // 1080, the point (480, 270) becomes x 0.25 and y 0.75.
  const float y = 1 - xy[1] / canvas.y;
  // Both events are sent before the frame below, so the finger is already up again when that frame
  // runs. The order matters: the up event has to follow its down event with the same finger
  // number.
  for (const bool down : {true, false}) {
    const DeviceEvent finger = DeviceEvent::Finger(kDriverFinger, down, x, y);
    HandleSdlEvent(d.world(), finger);
    HandleInputEvent(finger);
  }
  d.RunFrames(1);
  return Driver::Ok();
}

std::string Drag(Driver&, std::string_view args) {
  std::vector<float> xy;
  if (auto e = TwoNumbers(args, "drag needs DX DY in pixels", xy); !e.empty()) return Driver::Error(e);
  // The drag is just handed over here; a later step or frames command has to run the frame that
  // uses it.
  DriverDrag(xy[0], xy[1]);
  return Driver::Ok();
}

std::string Screenshot(Driver& d, std::string_view args) {
  if (args.empty()) return Driver::Error("screenshot needs a file name");
  Display* display = d.app().display();
  if (!display) return Driver::Error("nothing is drawn under --headless; use --offscreen");
  // No frame is run first, so changes made by commands since the last drawn frame do not show
  // until a frame has been run.
  return Reply(display->SaveScreenshot(std::filesystem::path(std::string(args))));
}

std::string Focus(Driver& d, std::string_view args) {
  if (args != "on" && args != "off") return Driver::Error("focus needs on or off");
  // The check above leaves two possible words, so one comparison is enough to tell them apart.
  d.app().SetFocused(args == "on");
  return Driver::Ok();
}

std::string Cursor(Driver&, std::string_view) {
  return Driver::Json(Value{{"captured", MouseCaptured()}, {"shown", SystemCursorShown()}});
}

// Where a UI element stands in the window, in pixels from the window's top left (what a real
// pointer has to aim at), and as fractions of the window ("at": what a page's touch aims at). An
// element that is hidden, covered at its centre or off every canvas is an error.
std::string Where(Driver& d, std::string_view args) {
  std::string error;
  SceneObject* o = d.ResolveObject(args, &error);
  if (!o) return Driver::Error(error);
  // Yields the fractions for "at", or nothing with the reason in error. It has to succeed before
  // the code below, which uses the element's node without testing it for null.
  const std::optional<Vec2> at = DriverWhere(d.world(), *o, &error);
  if (!at) return Driver::Error(error);
  const UiFrame& frame = CurrentUiFrame(d.world());
  const UiNode* node = frame.Find(o);
  const Screen& screen = ScreenOf(d.world());
  // Window pixels for one canvas unit on each axis: a window 960 pixels wide over a canvas of 1920
  // units gives 0.5.
  const Vec2 perUnit(static_cast<float>(screen.width) / frame.scale.size.x,
                     static_cast<float>(screen.height) / frame.scale.size.y);
  // The corners are first brought from the element's own space to the canvas and then scaled to
  // pixels. A transform may swap which corner is lower, so the size is taken from absolute
  // differences.
  const Vec2 low = node->toCanvas.Apply(node->rect.min) * perUnit;
  const Vec2 high = node->toCanvas.Apply(node->rect.max) * perUnit;
  const Vec2 centre = node->CentreOnCanvas() * perUnit;
  // The centre is measured from the bottom, so y is subtracted from the window height: in a window
  // 540 pixels high, a centre at 100 is reported as 440.
  return Driver::Json(Value{{"x", std::lround(centre.x)},
                            {"y", std::lround(static_cast<float>(screen.height) - centre.y)},
                            {"width", std::lround(std::fabs(high.x - low.x))},
                            {"height", std::lround(std::fabs(high.y - low.y))},
                            {"at", Value::array({at->x, at->y})}});
}

// The action is captured by value, because the returned command stays in the table long after this
// call has ended.
Driver::Command PointerCommand(PointerAction action) {
  return [action](Driver& d, std::string_view target) { return Pointer(d, action, target); };
}

}  // namespace

// Runs during static initialisation, called by Driver::AddOwnCommands, so it may do no more than
// register: no Driver or world exists yet. The handlers get theirs as an argument when a command
// is executed.
void AddDeviceCommands() {
  Driver::AddCommand("click", PointerCommand(PointerAction::Click),
                     "T: pointer down, up and click on UI object T at its centre, then one frame");
  Driver::AddCommand("down", PointerCommand(PointerAction::Down), "T: a pointer down on UI object T, then one frame");
  Driver::AddCommand("up", PointerCommand(PointerAction::Up), "T: a pointer up on UI object T, then one frame");
  Driver::AddCommand("enter", PointerCommand(PointerAction::Enter),
                     "T: the pointer enters UI object T, then one frame");
  Driver::AddCommand("exit", PointerCommand(PointerAction::Exit), "T: the pointer leaves UI object T, then one frame");
  Driver::AddCommand("where", Where,
                     "T: where a real touch or click lands on UI object T: its centre and size in window pixels from "
                     "the top left, and the centre as fractions of the window (\"at\")");
  Driver::AddCommand("pointer", MovePointer, "X Y: moves the pointer to (X, Y) on the 1920 x 1080 canvas");
  Driver::AddCommand("type", Type, "T TEXT: replaces the text of input field T with TEXT, as typing would");
  Driver::AddCommand("slide", Slide, "T V: sets slider T to V, as dragging it would");
  Driver::AddCommand("press", Press, "ACTION [X [Y]]: performs the input action with its value");
  Driver::AddCommand("release", Release, "ACTION: cancels the input action");
  Driver::AddCommand("stick", Stick, "X Y: holds the on-screen joystick at (X, Y), each -1 to 1");
  Driver::AddCommand("pad", Pad, "CONTROL [X [Y]]: holds a game controller's stick, trigger or button, until changed");
  Driver::AddCommand("tap", Tap, "X Y: a finger down and up at (X, Y) on the 1920 x 1080 canvas, then one frame");
  Driver::AddCommand("drag", Drag, "DX DY: the touch field reports a drag of (DX, DY) pixels in the next frame");
  Driver::AddCommand("screenshot", Screenshot, "FILE: writes the frame last drawn as a PNG file");
  Driver::AddCommand("focus", Focus, "on|off: the window gains or loses the focus, as switching programs does");
  Driver::AddCommand("cursor", Cursor, "whether the game holds the mouse and whether the system's cursor shows");
}

}  // namespace fl
