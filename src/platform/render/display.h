#pragma once
// The window (or an off-screen surface) with its OpenGL ES 3.0 context, at 60 frames per second.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/image_data.h"

union SDL_Event;
struct SDL_Window;

namespace fl {

struct DisplayOptions {
  int width = 1280;
  int height = 720;
  bool offscreen = false;  // SDL's off-screen driver with Mesa EGL: no display needed
  bool fullscreen = false;
  int quality = 1;  // 0 low, 1 medium, 2 high (see SetQuality)
  std::string title = "flatlife";
  ImageData icon;  // none when empty
};

struct Resolution {
  int width = 0, height = 0;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Display {
 public:
  Display() = default;
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens the window and its context. "" on success, else why not (no display, no GL ES 3.0).
  std::string Open(const DisplayOptions& options = {});
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  bool offscreen() const { return offscreen_; }
  // The display that is open now, or nullptr.
  static Display* Current();

  // Shows the frame drawn since the last call.
  void Present();
  // Without vsync: sleeps so that frames come no faster than 60 per second.
  bool vsync() const { return vsync_; }
  void LimitFrame();

  // Drawable size in pixels.
  int width() const;
  int height() const;

  // Settings, changeable at run time. "" or why not.
  std::string SetFullscreen(bool fullscreen);
  bool fullscreen() const;
  std::string SetResolution(int width, int height);
  std::vector<Resolution> Resolutions() const;
  // 0 low (3D at half resolution, no shadows), 1 medium (the sun casts shadows), 2 high (the sun
  // and the lamps cast shadows, 4x multisampling).
  void SetQuality(int level);
  int quality() const { return quality_; }

  // The frame last drawn, rows top to bottom; empty before the first frame.
  ImageData ReadFrame() const;
  std::string SaveScreenshot(const std::filesystem::path& png) const;
  // F12 writes screenshots here, named after the date and time.
  void SetScreenshotFolder(std::filesystem::path folder) { screenshotFolder_ = std::move(folder); }
  std::string SaveScreenshotToFolder() const;

  // Keys and window changes the display itself reacts to (F12). True if it took the event.
  bool HandleEvent(const SDL_Event& event);

  // Set by the renderer: where the frame last drawn is kept (a GL framebuffer) and its size.
  void SetFrameSource(unsigned framebuffer, int width, int height);
  SDL_Window* window() const { return window_; }
  const std::shared_ptr<bool>& aliveToken() const { return alive_; }

 private:
  std::string CreateContext(const DisplayOptions& options);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool offscreen_ = false;
  bool fullscreen_ = false;
  bool vsync_ = false;
  int quality_ = 1;
  std::filesystem::path screenshotFolder_;
  unsigned frameSource_ = 0;
  int frameWidth_ = 0, frameHeight_ = 0;
  std::chrono::steady_clock::time_point nextFrame_{};
  std::shared_ptr<bool> alive_;
};

// Writes the frame last drawn by the open display as a PNG file. "" or why not.
std::string SaveScreenshot(const std::filesystem::path& png);

}  // namespace fl
