// Key names of control paths, by physical key: "<Keyboard>/w" is the key where W sits on a US
// layout, whatever the layout prints on it.
#include "platform/libs/detail/sdl.h"

#include <string_view>
#include <utility>

#include "platform/input/input_control.h"

namespace fl {
namespace {

// KeyScancode searches this table from the top for an exact, case-sensitive match. The last four
// entries carry the engine's own kAny codes instead of SDL scancodes, so whoever takes the result
// must handle both kinds.
constexpr std::pair<std::string_view, int> kNamedKeys[] = {
    {"space", SDL_SCANCODE_SPACE},
    {"enter", SDL_SCANCODE_RETURN},
    {"tab", SDL_SCANCODE_TAB},
    {"backquote", SDL_SCANCODE_GRAVE},
    {"quote", SDL_SCANCODE_APOSTROPHE},
    {"semicolon", SDL_SCANCODE_SEMICOLON},
    {"comma", SDL_SCANCODE_COMMA},
    {"period", SDL_SCANCODE_PERIOD},
    {"slash", SDL_SCANCODE_SLASH},
    {"backslash", SDL_SCANCODE_BACKSLASH},
    {"leftBracket", SDL_SCANCODE_LEFTBRACKET},
    {"rightBracket", SDL_SCANCODE_RIGHTBRACKET},
    {"minus", SDL_SCANCODE_MINUS},
    {"equals", SDL_SCANCODE_EQUALS},
    {"upArrow", SDL_SCANCODE_UP},
    {"downArrow", SDL_SCANCODE_DOWN},
    {"leftArrow", SDL_SCANCODE_LEFT},
    {"rightArrow", SDL_SCANCODE_RIGHT},
    {"escape", SDL_SCANCODE_ESCAPE},
    {"backspace", SDL_SCANCODE_BACKSPACE},
    {"leftShift", SDL_SCANCODE_LSHIFT},
    {"rightShift", SDL_SCANCODE_RSHIFT},
    {"leftCtrl", SDL_SCANCODE_LCTRL},
    {"rightCtrl", SDL_SCANCODE_RCTRL},
    {"leftAlt", SDL_SCANCODE_LALT},
    {"rightAlt", SDL_SCANCODE_RALT},
    {"leftMeta", SDL_SCANCODE_LGUI},
    {"rightMeta", SDL_SCANCODE_RGUI},
    {"capsLock", SDL_SCANCODE_CAPSLOCK},
    {"insert", SDL_SCANCODE_INSERT},
    {"delete", SDL_SCANCODE_DELETE},
    {"home", SDL_SCANCODE_HOME},
    {"end", SDL_SCANCODE_END},
    {"pageUp", SDL_SCANCODE_PAGEUP},
    {"pageDown", SDL_SCANCODE_PAGEDOWN},
    {"numpadEnter", SDL_SCANCODE_KP_ENTER},
    {"numpadPlus", SDL_SCANCODE_KP_PLUS},
    {"numpadMinus", SDL_SCANCODE_KP_MINUS},
    {"numpadMultiply", SDL_SCANCODE_KP_MULTIPLY},
    {"numpadDivide", SDL_SCANCODE_KP_DIVIDE},
    {"numpadPeriod", SDL_SCANCODE_KP_PERIOD},
    {"printScreen", SDL_SCANCODE_PRINTSCREEN},
    {"scrollLock", SDL_SCANCODE_SCROLLLOCK},
    {"pause", SDL_SCANCODE_PAUSE},
    {"numLock", SDL_SCANCODE_NUMLOCKCLEAR},
    {"contextMenu", SDL_SCANCODE_APPLICATION},
    {"shift", kAnyShift},
    {"ctrl", kAnyCtrl},
    {"alt", kAnyAlt},
    {"meta", kAnyMeta},
};

// Reads the one or two digits after prefix as n and returns base + n - first, or -1 when the name
// doesn't fit. That needs the codes from first to last to be consecutive in SDL: "f12" with base
// SDL_SCANCODE_F1 gives F1 + 11, which is F12.
int Numbered(std::string_view name, std::string_view prefix, int first, int last, int base) {
  if (!name.starts_with(prefix)) return -1;
  const std::string_view digits = name.substr(prefix.size());
  // At most two digits keeps n within 99, so it can't overflow. A bare prefix such as "numpad"
  // names no key.
  if (digits.empty() || digits.size() > 2) return -1;
  int n = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return -1;
    // Leading zeros are accepted, so "f05" reads as 5 and means the same key as "f5".
    n = n * 10 + (ch - '0');
  }
  return n >= first && n <= last ? base + n - first : -1;
}

}  // namespace

// Returns -1 for a name it doesn't know. An uppercase letter is one of those, since only 'a' to
// 'z' are matched.
int KeyScancode(std::string_view name) {
  if (name.size() == 1) {
    const char ch = name[0];
    if (ch >= 'a' && ch <= 'z') return SDL_SCANCODE_A + (ch - 'a');
    if (ch >= '1' && ch <= '9') return SDL_SCANCODE_1 + (ch - '1');
    // SDL puts 0 after 9 in its scancodes, so '0' can't be reached by counting back from
    // SDL_SCANCODE_1.
    if (ch == '0') return SDL_SCANCODE_0;
  }
  for (const auto& [key, code] : kNamedKeys) {
    if (key == name) return code;
  }
  // SDL's codes for F13 and above don't follow on from F12, so the range must end at 12.
  if (const int f = Numbered(name, "f", 1, 12, SDL_SCANCODE_F1); f >= 0) return f;
  // As in the top row, the keypad's 0 comes after its 9 and needs its own case.
  if (name == "numpad0") return SDL_SCANCODE_KP_0;
  return Numbered(name, "numpad", 1, 9, SDL_SCANCODE_KP_1);
}

}  // namespace fl
