#include "platform/app/browser/browser_storage.h"

#include <emscripten.h>

#include "platform/prefs/pref_store.h"

namespace fl {
namespace {

constexpr double kSyncPeriod = 1.0;

}  // namespace

void BrowserStorage::AfterFrame(double nowSeconds) {
  if (lastSync_ >= 0 && nowSeconds - lastSync_ < kSyncPeriod) return;
  lastSync_ = nowSeconds;
  // Only a folder with a file written since the last write-back goes to storage again.
  EM_ASM({
    if (Module.syncDataFolder) Module.syncDataFolder(false);
  });
}

void BrowserStorage::Sync() {
  EM_ASM({
    if (Module.syncDataFolder) Module.syncDataFolder(true);
  });
}

void BrowserStorage::KeepEverything() {
  Prefs().Flush();
  Sync();
}

}  // namespace fl
