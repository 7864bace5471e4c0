#include "platform/audio/detail/al_voice.h"

#include "platform/audio/detail/al_ext.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/detail/al_clip_buffers.h"

namespace fl {
namespace {

constexpr size_t kStreamBuffers = 8;   // with the chunks rendered ahead, over a second of sound
constexpr float kLowestPitch = 1e-3f;  // OpenAL wants a positive pitch; this is as good as still

std::atomic<uint64_t> gStreamUnderruns{0};

}  // namespace

uint64_t StreamUnderruns() { return gStreamUnderruns.load(); }

AlVoice::AlVoice(float gainLimit, bool hasRadius, StreamThread* streamer)
    : gainLimit_(gainLimit), hasRadius_(hasRadius), streamer_(streamer) {
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    source_ = 0;
    return;
  }
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source_, AL_MAX_GAIN, gainLimit_);
}

AlVoice::~AlVoice() {
  if (feed_) feed_->Stop();
  if (!source_) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  for (const Queued& q : queued_) alDeleteBuffers(1, &q.buffer);
  for (ALuint buffer : spareBuffers_) alDeleteBuffers(1, &buffer);
}

void AlVoice::Start(const VoiceRequest& request, AlClipBuffers& buffers) {
  soundId_ = request.id;
  clip_ = request.clip;
  streaming_ = clip_ && clip_->streamed();
  loop_ = request.loop;
  paused_ = request.paused;
  seeks_ = request.seeks;
  Apply(request, true);
  PlaceAt(request, buffers);
}

void AlVoice::Update(const VoiceRequest& request, AlClipBuffers& buffers) {
  Apply(request, false);
  if (request.loop != loop_) {
    loop_ = request.loop;
    if (streaming_) {
      feed_->SetLoop(loop_);
    } else {
      alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    }
  }
  if (request.seeks != seeks_) {
    seeks_ = request.seeks;
    paused_ = request.paused;
    PlaceAt(request, buffers);
    return;
  }
  if (request.paused != paused_) ApplyPause(request.paused);
  if (!streaming_ || paused_) return;
  Refill();
  // A queue that ran dry during a long frame picks up where it stopped: the listener heard a gap.
  // A sound whose first chunk has only now come in is starting, not running dry.
  if (State() == AL_STOPPED && !queued_.empty()) {
    if (!starting_) ++gStreamUnderruns;
    alSourcePlay(source_);
  }
  if (!queued_.empty()) starting_ = false;
}

void AlVoice::Release() {
  if (feed_) feed_->Stop();
  alSourceStop(source_);
  DropQueue();
  alSourcei(source_, AL_BUFFER, 0);
  soundId_ = 0;
  clip_ = nullptr;
}

DeviceVoice AlVoice::Query() const {
  DeviceVoice v;
  const ALint state = State();
  v.playing = state == AL_PLAYING;
  v.paused = state == AL_PAUSED;
  alGetSourcef(source_, AL_GAIN, &v.gain);
  alGetSourcef(source_, AL_PITCH, &v.pitch);
  alGetSource3f(source_, AL_POSITION, &v.position.x, &v.position.y, &v.position.z);
  if (streaming_ && clip_ && !queued_.empty()) {
    ALint sample = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &sample);
    v.offset = static_cast<float>(static_cast<double>(queued_.front().start + static_cast<size_t>(sample)) /
                                  clip_->frequency());
  } else {
    alGetSourcef(source_, AL_SEC_OFFSET, &v.offset);
  }
  return v;
}

// Gain, pitch and direction, set only when they change.
void AlVoice::Apply(const VoiceRequest& request, bool force) {
  const float gain = std::clamp(request.gain, 0.0f, gainLimit_);
  if (force || gain != gain_) alSourcef(source_, AL_GAIN, gain_ = gain);
  const float pitch = std::max(request.pitch, kLowestPitch);
  if (force || pitch != pitch_) alSourcef(source_, AL_PITCH, pitch_ = pitch);
  if (!force && request.direction == direction_) return;
  direction_ = request.direction;
  const float strength = glm::length(direction_);
  // OpenAL looks down -Z; the game looks down +Z.
  const Vec3 at = strength > 1e-4f ? direction_ / strength : Vec3(0, 0, 0);
  alSource3f(source_, AL_POSITION, at.x, at.y, -at.z);
  // A partly positional sound spreads its direction out, down to all around at no blend.
  if (hasRadius_) alSourcef(source_, AL_SOURCE_RADIUS, strength > 1e-4f ? (1 - strength) / strength : 0);
}

// Puts the sound at the request's position and plays it unless paused.
void AlVoice::PlaceAt(const VoiceRequest& request, AlClipBuffers& buffers) {
  alSourceStop(source_);
  DropQueue();
  alSourcei(source_, AL_BUFFER, 0);
  if (!clip_) return;
  if (streaming_) {
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    StreamFrom(request.position);
  } else {
    const ALuint buffer = buffers.BufferOf(*clip_);
    if (!buffer) return;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    const double length = clip_->length();
    const double at = length > 0 ? std::clamp(request.position, 0.0, std::nextafter(length, 0.0)) : 0;
    alSourcef(source_, AL_SEC_OFFSET, static_cast<ALfloat>(at));
  }
  if (!paused_) alSourcePlay(source_);
}

void AlVoice::ApplyPause(bool paused) {
  paused_ = paused;
  const ALint state = State();
  if (paused && state == AL_PLAYING) alSourcePause(source_);
  // A sound the device already finished is not restarted: the engine ends it in a moment.
  if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source_);
}

ALint AlVoice::State() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

void AlVoice::StreamFrom(double seconds) {
  if (!feed_) {
    feed_ = std::make_shared<StreamFeed>();
    if (streamer_) streamer_->Add(feed_);
  }
  const double frame = std::max(0.0, seconds) * clip_->frequency();
  feed_->Restart(clip_, static_cast<size_t>(frame), loop_);
  // With a streaming thread the first chunk is rendered there too, and the sound starts as soon
  // as it is ready (a frame or so): a song's synthesis never costs the main thread. Without one
  // (a loopback device) it is rendered here, so that the sound starts with this frame.
  starting_ = true;
  if (!streamer_) feed_->RenderOne();
  Refill();
  if (streamer_) streamer_->Wake();
}

// Gives back the played buffers and queues what the feed has ready.
void AlVoice::Refill() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0 && !queued_.empty(); --processed) {
    ALuint buffer = queued_.front().buffer;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    spareBuffers_.push_back(buffer);
    queued_.pop_front();
  }
  bool took = false;
  while (queued_.size() < kStreamBuffers) {
    std::optional<StreamFeed::Chunk> chunk = feed_->Pop();
    if (!chunk && !streamer_ && feed_->RenderOne()) chunk = feed_->Pop();
    if (!chunk) break;
    Queue(*chunk);
    took = true;
  }
  if (took && streamer_) streamer_->Wake();
}

void AlVoice::Queue(const StreamFeed::Chunk& chunk) {
  if (spareBuffers_.empty()) {
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return;
    spareBuffers_.push_back(buffer);
  }
  const ALuint buffer = spareBuffers_.back();
  spareBuffers_.pop_back();
  alBufferData(buffer, AlFormatOf(*clip_), chunk.samples.data(),
               static_cast<ALsizei>(chunk.samples.size() * sizeof(int16_t)), clip_->frequency());
  alSourceQueueBuffers(source_, 1, &buffer);
  queued_.push_back(Queued{buffer, chunk.start});
}

void AlVoice::DropQueue() {
  if (queued_.empty()) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);  // a stopped source lets go of its whole queue
  for (const Queued& q : queued_) spareBuffers_.push_back(q.buffer);
  queued_.clear();
}

}  // namespace fl
