#pragma once
// The data folder in the browser's persistent storage (IndexedDB). The page's file system lives in
// memory; the folder is read from storage before the game starts (see page_setup.js) and written
// back after the frame's commit, at most once a second, and whenever the page is hidden or closed.
namespace fl {

class BrowserStorage {
 public:
  // After each frame's commit: at most once a second, writes the folder back when a file in it
  // changed since the last time.
  void AfterFrame(double nowSeconds);
  // Writes the folder back now (after the one under way, if any).
  void Sync();
  // Commits and writes back at once: the page is going away.
  void KeepEverything();

 private:
  double lastSync_ = -1;
};

}  // namespace fl
