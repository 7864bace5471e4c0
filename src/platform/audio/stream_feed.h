#pragma once
// Rendering of long clips ahead of their playing. A feed belongs to one voice: the voice asks
// for a position, the streaming thread renders the chunks that follow, the voice takes them as
// its device buffers free up. So a song's synthesis never costs the main thread a frame.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fl {

class AudioClip;

class StreamFeed {
 public:
  struct Chunk {
    size_t start = 0;  // first frame
    size_t frames = 0;
    std::vector<int16_t> samples;
  };

  static constexpr size_t kChunkFrames = 4096;  // about 90 ms at 44.1 kHz
  static constexpr size_t kAhead = 8;           // chunks kept rendered ahead

  // Main thread: where to play from; everything rendered before is dropped.
  void Restart(const AudioClip* clip, size_t startFrame, bool loop);
  void SetLoop(bool loop);
  void Stop();
  std::optional<Chunk> Pop();
  // Every frame up to the end of a clip that does not loop has been handed out.
  bool ended() const;

  // Renders the next chunk if there is room for it; false when there is nothing to do.
  bool RenderOne();

 private:
  mutable std::mutex mutex_;
  const AudioClip* clip_ = nullptr;
  bool loop_ = false;
  bool finished_ = false;  // rendering reached the end of a clip that does not loop
  size_t cursor_ = 0;      // next frame to render
  uint64_t generation_ = 0;
  bool rendering_ = false;
  std::deque<Chunk> ready_;
};

// The thread that keeps every feed of the device rendered ahead.
class StreamThread {
 public:
  StreamThread();
  ~StreamThread();
  StreamThread(const StreamThread&) = delete;
  StreamThread& operator=(const StreamThread&) = delete;

  void Add(const std::shared_ptr<StreamFeed>& feed);
  // There is room or a new position somewhere.
  void Wake();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::weak_ptr<StreamFeed>> feeds_;
  bool work_ = false;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace fl
