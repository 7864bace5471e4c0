// The thread that makes every sound ahead of its first use.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "content/assets/assets.h"
#include "content/assets/sound_store.h"

namespace fl::assets {

#ifdef __EMSCRIPTEN__

void PrepareSounds() {}
void WaitForPreparedSounds() {}

#else

namespace {

// Stopped and joined when the game exits: each sound takes at most a few milliseconds, so a quit
// waits no longer than that. What the thread uses lives for the whole run (the catalogue, the
// cache, the store and the synthesiser's tables are never destroyed), so it may still be making a
// sound while the program's other statics go.
class Preparation {
 public:
  Preparation() : thread_([this] { Run(); }) {}
  ~Preparation() {
    stop_ = true;
    thread_.join();
  }
  Preparation(const Preparation&) = delete;
  Preparation& operator=(const Preparation&) = delete;

  void Wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
  }

 private:
  void Run() {
    // What a lookup asks first: a short sound whole, a song's facts (composed and measured only
    // when none were kept).
    for (const std::string& name : SoundNames()) {
      if (stop_) break;
      Info(name);
    }
    const std::lock_guard lock(mutex_);
    done_ = true;
    finished_.notify_all();
  }

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread thread_;
};

Preparation& ThePreparation() {
  static Preparation preparation;
  return preparation;
}

}  // namespace

void PrepareSounds() { ThePreparation(); }
void WaitForPreparedSounds() { ThePreparation().Wait(); }

#endif

}  // namespace fl::assets
