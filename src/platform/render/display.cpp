/*
 * Owns the window, its OpenGL ES context and the way a finished frame leaves the program, as a
 * swap or as a PNG. Open starts SDL video, makes the window and context, and registers itself as
 * the current display last; Close undoes whatever part of that was done. Each frame, the renderer
 * records its framebuffer with SetFrameSource, which is what ReadFrame and the screenshot methods
 * read later. Present swaps, and LimitFrame keeps the pace. Problems come back as text, with an
 * empty string for success.
 */
#include "platform/render/display.h"

#include "platform/libs/detail/sdl.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/core/log.h"
#include "platform/render/detail/gl.h"
#include "platform/render/png_file.h"

namespace fl {
namespace {

Display* gCurrent = nullptr;
// One 60th of a second, rounded to whole microseconds.
constexpr auto kFramePeriod = std::chrono::microseconds(16667);

// A text such as "OpenGL ES 3.2 Mesa" gives 3 and 2 and passes; a desktop "4.6.0" does not match
// the prefix and fails. The version is filled in even on failure, so that CreateContext can say
// what the driver offers.
bool HasGles3(std::string* version) {
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!text) return false;
  *version = text;
  int major = 0, minor = 0;
  return std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) == 2 && major >= 3;
}

// SDL falls back to its off-screen or dummy driver when there is no screen: a window there
// would be invisible. Only asking for one by name (SDL_VIDEODRIVER) makes it count.
bool RealScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

// Local time with dashes instead of colons, so it can go into a file name. The result has 19
// characters, well within the buffer.
std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d_%H-%M-%S", &local);
  return buffer;
}

// An image that CheckImage faults is skipped, and the window simply keeps its default icon. The
// surface borrows the pixels and SDL keeps its own copy of the icon, so both may go after the
// call.
void SetIcon(SDL_Window* window, const ImageData& icon) {
  if (!CheckImage(icon).empty()) return;
  auto* pixels = const_cast<uint8_t*>(icon.rgba.data());  // SDL only reads them
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Display::~Display() { Close(); }

Display* Display::Current() { return gCurrent; }

std::string Display::Open(const DisplayOptions& options) {
  // Closing first lets the same object be opened again with new options; if a display is still
  // registered afterwards, it is another one.
  Close();
  if (gCurrent) return "another display is already open";
  if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384) {
    return "a window of " + std::to_string(options.width) + " x " + std::to_string(options.height) + " cannot be made";
  }
  if (const std::string why = SdlProblem(); !why.empty()) return "no display: " + why;
  // The override beats SDL_VIDEODRIVER. The reset in the other branch undoes an earlier off-screen
  // Open, so the environment variable counts again.
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
  videoStarted_ = true;
  if (!options.offscreen && !RealScreen()) {
    Close();
    return "no display: there is no screen to open a window on";
  }
  // This can fail with a window or context already made; Close then removes whichever exist.
  const std::string problem = CreateContext(options);
  if (!problem.empty()) {
    Close();
    return problem;
  }
  // Must be set before the lines below: the vsync choice and SetFullscreen both read it.
  offscreen_ = options.offscreen;
  SetIcon(window_, options.icon);
  quality_ = std::clamp(options.quality, 0, 2);
  // When the driver refuses a swap interval this stays false, and LimitFrame does all the pacing
  // by sleeping.
  vsync_ = !offscreen_ && SDL_GL_SetSwapInterval(1) == 0;
  // Text input runs only while an input field has the focus.
  SDL_StopTextInput();
  // Each Open makes a new token and Close drops it, so a holder of a weak pointer can tell that
  // its context is gone, even if this display has been opened again since.
  alive_ = std::make_shared<bool>(true);
  gCurrent = this;
  if (options.fullscreen) SetFullscreen(true);
  return {};
}

std::string Display::CreateContext(const DisplayOptions& options) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Frames are drawn into the renderer's own targets, which have their depth; the window's own
  // buffer only ever receives the finished frame, so a depth buffer of its own would be memory
  // (a screenful) that nothing uses.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // With high DPI allowed, the drawable can have more pixels than the window has units, which is
  // why width() and height() ask for the drawable size.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) return std::string("no window: ") + SDL_GetError();
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
  if (SDL_GL_MakeCurrent(window_, context_) != 0) return std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
  std::string version;
  if (!HasGles3(&version)) {
    return "no OpenGL ES 3.0 context: the driver offers " + (version.empty() ? std::string("nothing") : version);
  }
  GlContextBegan();
  return {};
}

// Goes in reverse order of creation: context, window, video. Each step checks its own state, so
// this can run twice or after an Open that stopped halfway.
void Display::Close() {
  if (context_) {
    GlContextEnded();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }
  // The framebuffer name belonged to the context that is gone; zero sizes make ReadFrame return an
  // empty image.
  frameSource_ = 0;
  frameWidth_ = frameHeight_ = 0;
  alive_.reset();
  // The check matters: a second display that is refused in Open also runs Close, and must not
  // unregister the first.
  if (gCurrent == this) gCurrent = nullptr;
}

void Display::Present() {
  if (window_) SDL_GL_SwapWindow(window_);
}

// Keeps a deadline for the next frame and sleeps until it. With vsync the sleep is skipped if the
// swap already used up about 85% of the period: 15% is 2.5 ms, so at 60 Hz it returns at once,
// while at 144 Hz a frame comes after some 7 ms and is held back.
void Display::LimitFrame() {
  const auto now = std::chrono::steady_clock::now();
  if (vsync_ && now >= nextFrame_ - kFramePeriod * 15 / 100) {
    // The swap waited for the screen already; only a screen faster than 60 Hz needs holding back.
    nextFrame_ = now + kFramePeriod;
    return;
  }
  // On the first call, or more than a whole period late, the schedule starts afresh from now;
  // otherwise a long stall would be followed by a burst of frames without any wait.
  if (nextFrame_.time_since_epoch().count() == 0 || now > nextFrame_ + kFramePeriod) {
    nextFrame_ = now + kFramePeriod;
    return;
  }
  if (now < nextFrame_) std::this_thread::sleep_until(nextFrame_);
  // Counted from the deadline, not from now, so small oversleeps do not add up: a frame 2 ms late
  // leaves about 14.7 ms until the next.
  nextFrame_ += kFramePeriod;
}

int Display::width() const {
  if (!window_) return 0;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Display::height() const {
  if (!window_) return 0;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

std::string Display::SetFullscreen(bool on) {
  if (!window_) return "no display is open";
#ifdef __EMSCRIPTEN__
  // A browser grants full screen only soon after a touch, click or key, which the frame that
  // asks comes after: the page (page_setup.js) asks at once, and at the next one if refused.
  EM_ASM({ Module.setFullScreen($0 != 0); }, on);
  return {};
#else
  // Uses the desktop's own mode, so the screen does not switch. Off-screen, only the flag changes.
  if (!offscreen_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return std::string("full screen cannot be changed: ") + SDL_GetError();
  }
  fullscreen_ = on;
  return {};
#endif
}

bool Display::fullscreen() const {
#ifdef __EMSCRIPTEN__
  // The player may leave by the browser's own means (escape, a swipe) as well as the game's.
  return EM_ASM_INT({ return Module.fullScreen() ? 1 : 0; }) != 0;
#else
  return fullscreen_;
#endif
}

std::string Display::SetResolution(int w, int h) {
  if (!window_) return "no display is open";
  if (w < 320 || h < 200 || w > 16384 || h > 16384) {
    return "no such resolution: " + std::to_string(w) + " x " + std::to_string(h);
  }
  // In full screen the screen itself must change mode. SDL offers the closest mode, which may be
  // larger than asked, so anything but an exact match is refused.
  if (fullscreen_ && !offscreen_) {
    SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, w, h, 0, nullptr};
    SDL_DisplayMode found{};
    // SDL answers a negative index on failure; the first screen is used then.
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (!SDL_GetClosestDisplayMode(index, &wanted, &found) || found.w != w || found.h != h) {
      return "the screen has no mode " + std::to_string(w) + " x " + std::to_string(h);
    }
    // The chosen mode applies only to real full screen, not to the desktop kind that SetFullscreen
    // uses, hence the second call.
    if (SDL_SetWindowDisplayMode(window_, &found) != 0 ||
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
      return std::string("the resolution cannot be changed: ") + SDL_GetError();
    }
    return {};
  }
  SDL_SetWindowSize(window_, w, h);
  if (!offscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  return {};
}

std::vector<Resolution> Display::Resolutions() const {
  std::vector<Resolution> out;
  if (!window_) return out;
  const int index = std::max(0, SDL_GetWindowDisplayIndex(window_));
  const int count = SDL_GetNumDisplayModes(index);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(index, i, &mode) == 0 && mode.w >= 640 && mode.h >= 360) out.push_back({mode.w, mode.h});
  }
  if (out.size() < 2) {
    // A screen that reports no modes (the off-screen one) still gets the usual window sizes.
    for (Resolution r : {Resolution{1024, 576}, Resolution{1280, 720}, Resolution{1366, 768}, Resolution{1600, 900},
                         Resolution{1920, 1080}}) {
      out.push_back(r);
    }
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // The present window size is listed too, even when it is below the minimum above.
  out.push_back({w, h});
  std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
    return a.width != b.width ? a.width < b.width : a.height < b.height;
  });
  // Modes that differ only in refresh rate look the same here. unique removes only neighbours, so
  // the sort has to come first.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void Display::SetQuality(int level) { quality_ = std::clamp(level, 0, 2); }

void Display::SetFrameSource(unsigned framebuffer, int w, int h) {
  frameSource_ = framebuffer;
  frameWidth_ = w;
  frameHeight_ = h;
}

// Needs the context to be current, and leaves the frame's framebuffer bound for reading.
ImageData Display::ReadFrame() const {
  ImageData image;
  if (!window_ || frameWidth_ <= 0 || frameHeight_ <= 0) return image;
  image.width = frameWidth_;
  image.height = frameHeight_;
  const size_t row = static_cast<size_t>(frameWidth_) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(frameHeight_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameSource_);
  // Rows of four-byte pixels are multiples of 4 already, so GL adds no padding and the buffer size
  // fits exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, frameWidth_, frameHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  // GL returns the bottom row first. At a height of 720, row 0 of the image is row 719 of the
  // buffer.
  for (int y = 0; y < frameHeight_; ++y) {
    std::copy_n(&bottomUp[static_cast<size_t>(frameHeight_ - 1 - y) * row], row,
                &image.rgba[static_cast<size_t>(y) * row]);
  }
  // Alpha left by blending would show up as transparency in the picture, so every pixel is made
  // opaque.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

std::string Display::SaveScreenshot(const std::filesystem::path& png) const {
  if (!window_) return "no display is open";
  const ImageData frame = ReadFrame();
  if (frame.rgba.empty()) return "nothing has been drawn yet";
  return WritePng(png, frame);
}

std::string Display::SaveScreenshotToFolder() const {
  if (screenshotFolder_.empty()) return "no screenshot folder is set";
  std::error_code error;
  std::filesystem::create_directories(screenshotFolder_, error);
  if (error) return "cannot make " + screenshotFolder_.string() + ": " + error.message();
  const std::string stamp = "flatlife-" + LocalStamp();
  std::filesystem::path file = screenshotFolder_ / (stamp + ".png");
  // Several screenshots within one second share a stamp; the later ones get -2, -3 and so on.
  for (int n = 2; std::filesystem::exists(file) && n < 1000; ++n) {
    file = screenshotFolder_ / (stamp + "-" + std::to_string(n) + ".png");
  }
  std::string problem = SaveScreenshot(file);
#ifdef __EMSCRIPTEN__
  // A page has no folder the player can open: the picture is offered as a download instead.
  if (problem.empty()) EM_ASM({ Module.offerDownload(UTF8ToString($0)); }, file.c_str());
#else
  if (problem.empty()) Log("Screenshot saved to " + file.string());
#endif
  return problem;
}

bool Display::HandleEvent(const SDL_Event& event) {
  // Key repeats are ignored, so holding F12 saves one picture. The press counts as taken even when
  // saving fails; the reason goes to the log.
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) {
    const std::string problem = SaveScreenshotToFolder();
    if (!problem.empty()) Log("No screenshot: " + problem);
    return true;
  }
  return false;
}

std::string SaveScreenshot(const std::filesystem::path& png) {
  Display* d = Display::Current();
  if (!d) return "there is no display (headless)";
  return d->SaveScreenshot(png);
}

}  // namespace fl
