/*
 * Opens and closes one window by scaling it. Both directions hand their tween to the same slot, so
 * a window reopened while it shrinks does not keep the closing tween, whose completion would hide
 * it.
 */
#include "desktop/shell/app_open_n_close.h"

#include "desktop/events/desktop_events.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {
namespace {

constexpr Vec3 kFolded{0.4f, 0.4f, 0};

}  // namespace

void AppOpenNClose::AppOpen() {
  if (!App || DesktopEventInstead(world())) return;
  // In windows built by AppWindow the loader is a child of App, so it is switched on first and
  // appears together with the window.
  Show(Loader);
  App->SetActive(true);
  App->SetAsLastSibling();  // the window just opened is the one in front
  App->SetLocalScale(kFolded);
  Replace(world().tweens().Scale(*App, {1, 1, 1}, kPopSeconds).id());
}

void AppOpenNClose::AppClose() {
  if (!App) return;
  Replace(world().tweens().Scale(*App, kFolded, kPopSeconds).SetOnComplete([this] { OnCompleteClosing(); }).id());
}

void AppOpenNClose::OnCompleteClosing() { Hide(App); }

void AppOpenNClose::Replace(uint64_t tween) { world().tweens().Replace(tween_, tween); }

}  // namespace fl

using fl::AppOpenNClose;

// Buttons reach these methods by string, as in LauncherIcon and AppWindow, so a renamed method
// must be renamed there too.
FL_REGISTER(AppOpenNClose) {
  FL_FIELD(App);
  FL_FIELD(Loader);
  FL_OP(AppOpen);
  FL_OP(AppClose);
  FL_OP(OnCompleteClosing);
}
