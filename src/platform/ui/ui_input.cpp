/*
 * Turns SDL events into queued interface input. An event goes to the open display first, then is
 * sorted by type: pointer positions become canvas units and are queued under 0 for the mouse or a
 * small number per finger, while text and editing keys are queued only when a field has the
 * keyboard. The table of finger numbers in UiState is the one piece of state changed directly
 * here.
 */
#include "platform/ui/ui_input.h"

#include "platform/libs/detail/sdl.h"

#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_state.h"

namespace fl {
namespace {

Vec2 CanvasSize(World& world) {
  const Screen& s = ScreenOf(world);
  return CanvasScaleFor(s.width, s.height).size;
}

// Window coordinates (top-left origin, in window points) to canvas units.
Vec2 FromWindow(World& world, Uint32 windowId, int x, int y) {
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  // An unknown window leaves both sizes at 0; the corner is returned instead of dividing by zero.
  // Otherwise, on a 1600x1200 canvas, (200, 150) in an 800x600 window gives (400, 900).
  if (w <= 0 || h <= 0) return {0, 0};
  const Vec2 size = CanvasSize(world);
  return {static_cast<float>(x) / static_cast<float>(w) * size.x,
          (1 - static_cast<float>(y) / static_cast<float>(h)) * size.y};
}

// SDL gives touches as fractions of the window with y downwards, so no window size is needed.
Vec2 FromTouch(World& world, float x, float y) {
  const Vec2 size = CanvasSize(world);
  return {x * size.x, (1 - y) * size.y};
}

// A finger keeps its number until it lifts. With 1 and 2 held, lifting 1 frees it for the next
// finger while the other stays 2. Numbers start at 1 because 0 is the mouse.
int FingerPointer(World& world, SDL_FingerID finger, bool lift) {
  auto& fingers = UiStateOf(world).fingers;
  auto it = fingers.find(finger);
  int id = 0;
  if (it != fingers.end()) {
    id = it->second;
  } else {
    // The lowest free number, so fingers keep small ids.
    auto taken = [&](int candidate) {
      for (const auto& entry : fingers) {
        if (entry.second == candidate) return true;
      }
      return false;
    };
    id = 1;
    while (taken(id)) ++id;
    fingers[finger] = id;
  }
  // The number is read before this, so the caller can still queue the release under it.
  if (lift) fingers.erase(finger);
  return id;
}

void HandleKey(World& world, const SDL_KeyboardEvent& key) {
  if (!UiWantsKeyboard(world)) return;
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE: QueueEditKey(world, EditKey::Backspace); break;
    case SDLK_DELETE: QueueEditKey(world, EditKey::Delete); break;
    case SDLK_LEFT: QueueEditKey(world, EditKey::Left); break;
    case SDLK_RIGHT: QueueEditKey(world, EditKey::Right); break;
    case SDLK_HOME: QueueEditKey(world, EditKey::Home); break;
    case SDLK_END: QueueEditKey(world, EditKey::End); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: QueueEditKey(world, EditKey::Submit); break;
    case SDLK_ESCAPE: QueueEditKey(world, EditKey::Cancel); break;
    case SDLK_v:
      // A plain v arrives as text input; only Ctrl+V pastes. QueueText takes a std::string, so the
      // text is copied before SDL's buffer is freed.
      if ((key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
        char* pasted = SDL_GetClipboardText();
        if (pasted) QueueText(world, pasted);
        SDL_free(pasted);
      }
      break;
    default: break;
  }
}

}  // namespace

void HandleSdlEvent(World& world, const SDL_Event& e) {
  if (Display* display = Display::Current()) display->HandleEvent(e);
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches; letting them through would press twice, as
      // pointer 0 and as the finger.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        QueuePointerMove(world, 0, FromWindow(world, e.motion.windowID, e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 p = FromWindow(world, e.button.windowID, e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        QueuePointerDown(world, 0, p);
      } else {
        QueuePointerUp(world, 0, p);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float steps = e.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so -0.5 becomes 0.5 and upwards stays positive.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      QueueWheel(world, PointerPosition(world, 0), steps);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool lift = e.type == SDL_FINGERUP;
      // Asked once per event, since a lift removes the finger from the table.
      const int id = FingerPointer(world, e.tfinger.fingerId, lift);
      const Vec2 p = FromTouch(world, e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) QueuePointerDown(world, id, p);
      if (e.type == SDL_FINGERMOTION) QueuePointerMove(world, id, p);
      if (lift) QueuePointerUp(world, id, p);
      break;
    }
    case SDL_TEXTINPUT:
      if (UiWantsKeyboard(world)) QueueText(world, e.text.text);
      break;
    case SDL_KEYDOWN: HandleKey(world, e.key); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) QueuePointerLeave(world, 0);
      break;
    default: break;
  }
}

}  // namespace fl
