#pragma once
// One OpenAL source playing one sound of the engine: a whole clip from its buffer, or a long
// clip streamed through a queue of small buffers that the clip renders as they are played out.
#include "platform/libs/detail/openal.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/stream_feed.h"
#include "platform/audio/voice_request.h"

namespace fl {

class AlClipBuffers;

// How often a streamed sound's queue has run dry while it played, since the start of the run.
uint64_t StreamUnderruns();

class AlVoice {
 public:
  // Takes a new OpenAL source; check valid(). Without a streamer, long clips render inline.
  AlVoice(float gainLimit, bool hasRadius, StreamThread* streamer);
  ~AlVoice();
  AlVoice(const AlVoice&) = delete;
  AlVoice& operator=(const AlVoice&) = delete;

  bool valid() const { return source_ != 0; }
  bool free() const { return soundId_ == 0; }
  uint64_t soundId() const { return soundId_; }

  void Start(const VoiceRequest& request, AlClipBuffers& buffers);
  void Update(const VoiceRequest& request, AlClipBuffers& buffers);
  void Release();
  DeviceVoice Query() const;

 private:
  struct Queued {
    ALuint buffer = 0;
    size_t start = 0;  // first frame of the clip in it
  };

  void Apply(const VoiceRequest& request, bool force);
  void PlaceAt(const VoiceRequest& request, AlClipBuffers& buffers);
  void ApplyPause(bool paused);
  ALint State() const;
  void StreamFrom(double seconds);
  void Refill();
  void Queue(const StreamFeed::Chunk& chunk);
  void DropQueue();

  ALuint source_ = 0;
  float gainLimit_;
  bool hasRadius_;
  StreamThread* streamer_;
  uint64_t soundId_ = 0;
  const AudioClip* clip_ = nullptr;
  bool streaming_ = false;
  bool starting_ = false;  // streamed from a new position, its first chunk not yet queued
  bool loop_ = false;
  bool paused_ = false;
  uint32_t seeks_ = 0;
  float gain_ = -1;
  float pitch_ = -1;
  Vec3 direction_{0, 0, 0};

  // Streaming.
  std::shared_ptr<StreamFeed> feed_;
  std::vector<ALuint> spareBuffers_;
  std::deque<Queued> queued_;
};

}  // namespace fl
