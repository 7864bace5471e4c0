#pragma once
// How a source is heard from the listener: how much distance takes away and from where it comes.
#include "platform/audio/audio_listener.h"
#include "platform/core/math.h"

namespace fl {

class AudioSource;

struct SpatialMix {
  float gain = 1;  // distance attenuation blended with plain 2D sound
  // Direction in listener space (+X right, +Y up, +Z ahead), as long as the blend is strong:
  // zero for plain 2D sound, a unit vector for fully positional sound.
  Vec3 direction{0, 0, 0};
};

// Inverse-distance attenuation: full volume up to minDistance, minDistance / d beyond it,
// no further fading past maxDistance.
float DistanceAttenuation(float distance, float minDistance, float maxDistance);

SpatialMix Spatialize(const AudioSource& source, const ListenerPose& ears);

}  // namespace fl
