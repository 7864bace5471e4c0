/*
 * Uploads a clip's samples to OpenAL on first use and hands out the same buffer afterwards. The
 * cache is keyed by the clip's address, so a clip must not be replaced by another at that address.
 */
#include "platform/audio/detail/al_clip_buffers.h"

#include "platform/audio/audio_clip.h"

namespace fl {

ALenum AlFormatOf(const AudioClip& clip) { return clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

AlClipBuffers::~AlClipBuffers() {
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

ALuint AlClipBuffers::BufferOf(const AudioClip& clip) {
  if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second;
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  // Not cached, unlike a refused upload, so the next call tries again.
  if (alGetError() != AL_NO_ERROR) return 0;
  const auto pcm = clip.pcm();
  alBufferData(buffer, AlFormatOf(clip), pcm.data(), static_cast<ALsizei>(pcm.size_bytes()), clip.frequency());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    buffer = 0;
  }
  buffers_.emplace(&clip, buffer);  // a clip the device refused stays refused
  return buffer;
}

}  // namespace fl
