#include "platform/app/browser/browser_run.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>

#include "platform/app/application.h"
#include "platform/app/browser/browser_keyboard.h"
#include "platform/app/browser/browser_storage.h"
#include "platform/app/driver.h"
#include "platform/app/event_pump.h"

namespace fl {
namespace {

// Everything the page keeps between the browser's calls: main() has long returned by then.
struct Page {
  std::unique_ptr<Application> app;
  std::unique_ptr<Driver> driver;
  BrowserStorage storage;
  BrowserKeyboard keyboard;
  double lastSeconds = 0;
  std::string reply;
  // The work of the last frames in milliseconds, for the page's benchmark: all of it, and the
  // game's logic from after the events up to the drawing.
  std::array<double, 256> work{};
  std::array<double, 256> logic{};
  size_t frames = 0;
  double frameBegan = 0;
};

Page& ThePage() {
  static Page page;
  return page;
}

// A page cannot close itself: quitting leaves as it does in the window, then the title comes back.
void ReturnToTitleOnQuit(Page& page) {
  if (!page.app->quitRequested() && !page.driver->finished()) return;
  page.app->Restart();
  page.driver = std::make_unique<Driver>(*page.app);
  page.storage.Sync();
}

void PlayOneFrame() {
  Page& page = ThePage();
  Application& app = *page.app;
  const double began = emscripten_get_now();
  PumpEvents(app);
  page.frameBegan = emscripten_get_now();  // the game's logic starts after the browser's events
  const double now = began / 1000;
  const double dt = std::clamp(now - page.lastSeconds, 0.0, kLongestFrame);
  page.lastSeconds = now;
  app.Frame(dt);
  page.keyboard.AfterFrame();
  ReturnToTitleOnQuit(page);
  page.storage.AfterFrame(now);
  page.work[page.frames++ % page.work.size()] = emscripten_get_now() - began;
  if (page.frames == 1) EM_ASM({ Module.firstFrameAt = performance.now(); });
}

}  // namespace

int RunInBrowser(const AppOptions& options, const GameHooks& game) {
  Page& page = ThePage();
  page.keyboard.Install([]() -> World* {
    Page& p = ThePage();
    return p.app ? &p.app->world() : nullptr;
  });
  page.app = std::make_unique<Application>(options, game);
  // Before the engine's own systems, so it runs first in the drawing phase: the logic ends here.
  page.app->world().AddSystem(Phase::Draw, "page-logic-time", [](World&) {
    Page& p = ThePage();
    p.logic[p.frames % p.logic.size()] = emscripten_get_now() - p.frameBegan;
  });
  if (const std::string problem = page.app->Start(); !problem.empty()) {
    std::fprintf(stderr, "flatlife: %s\n", problem.c_str());
    EM_ASM(
        {
          if (Module.onGameFailed) Module.onGameFailed(UTF8ToString($0));
        },
        problem.c_str());
    return 1;
  }
  page.driver = std::make_unique<Driver>(*page.app);
  page.lastSeconds = emscripten_get_now() / 1000;
  // The browser calls the frame at the screen's rate; main returns and the page plays on.
  emscripten_set_main_loop(PlayOneFrame, 0, 0);
  EM_ASM({
    if (Module.onGameStarted) Module.onGameStarted();
  });
  return 0;
}

}  // namespace fl

extern "C" {

// One driver line in, its reply line out ("" for a blank line or a comment), as on standard input.
EMSCRIPTEN_KEEPALIVE const char* flatlife_command(const char* line) {
  fl::Page& page = fl::ThePage();
  if (!page.driver) return "error: the game has not started";
  page.reply = page.driver->Execute(line ? line : "").value_or("");
  fl::ReturnToTitleOnQuit(page);
  return page.reply.c_str();
}

// The mean work of the page's last frames in milliseconds: all of it (events, the game's frame,
// drawing) or only the logic before the drawing. A mean, since the browser's clock moves in steps
// of a tenth of a millisecond.
EMSCRIPTEN_KEEPALIVE double flatlife_frame_work_ms(int logicOnly) {
  fl::Page& page = fl::ThePage();
  const size_t n = std::min(page.frames, page.work.size());
  if (n == 0) return 0;
  const std::array<double, 256>& times = logicOnly ? page.logic : page.work;
  return std::accumulate(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(n), 0.0) / static_cast<double>(n);
}

// What the phone's keyboard typed into the page's hidden input: `erased` code points went off its
// end, then `added` came on, which left it holding `whole`.
EMSCRIPTEN_KEEPALIVE void flatlife_keyboard_typed(int erased, const char* added, const char* whole) {
  fl::ThePage().keyboard.Typed(erased, added ? added : "", whole ? whole : "");
}

// Enter (1) or escape (0) on the phone's keyboard.
EMSCRIPTEN_KEEPALIVE void flatlife_keyboard_pressed(int enter) {
  fl::ThePage().keyboard.Pressed(enter ? fl::EditKey::Submit : fl::EditKey::Cancel);
}

// The page is hidden or closing: everything is kept now, the browser may end it without a word.
EMSCRIPTEN_KEEPALIVE void flatlife_page_hidden() {
  fl::Page& page = fl::ThePage();
  if (!page.app) return;
  page.storage.KeepEverything();
}

}  // extern "C"
