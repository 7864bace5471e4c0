#pragma once
// OpenAL buffers of whole clips, made on first use and kept for the run of the device.
#include "platform/libs/detail/openal.h"

#include <unordered_map>

namespace fl {

class AudioClip;

ALenum AlFormatOf(const AudioClip& clip);

class AlClipBuffers {
 public:
  AlClipBuffers() = default;
  ~AlClipBuffers();
  AlClipBuffers(const AlClipBuffers&) = delete;
  AlClipBuffers& operator=(const AlClipBuffers&) = delete;

  // The buffer holding the whole clip; 0 when the device cannot take it.
  ALuint BufferOf(const AudioClip& clip);

 private:
  std::unordered_map<const AudioClip*, ALuint> buffers_;
};

}  // namespace fl
