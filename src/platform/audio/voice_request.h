#pragma once
// One sound the device should be playing this frame, as the engine's logical state has it.
#include <cstdint>

#include "platform/core/math.h"

namespace fl {

class AudioClip;

struct VoiceRequest {
  uint64_t id = 0;  // the sound; a new id is a new start
  const AudioClip* clip = nullptr;
  double position = 0;  // seconds
  bool loop = false;
  bool paused = false;
  float gain = 1;  // everything but the master volume
  float pitch = 1;
  Vec3 direction{0, 0, 0};  // listener space; see SpatialMix
  uint32_t seeks = 0;       // a change means: jump to position
};

}  // namespace fl
