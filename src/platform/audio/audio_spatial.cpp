/*
 * Turns a source's place relative to the listener into a gain and a direction, both weighted by
 * its spatial blend.
 */
#include "platform/audio/audio_spatial.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace fl {

float DistanceAttenuation(float distance, float minDistance, float maxDistance) {
  // The floor avoids 0 / 0, and the next line keeps the clamp's bounds in order. With distances 2
  // and 10, a source at 4 gets 0.5 and one at 50 gets 0.2.
  const float nearest = std::max(minDistance, 1e-3f);
  const float farthest = std::max(maxDistance, nearest);
  return nearest / std::clamp(distance, nearest, farthest);
}

SpatialMix Spatialize(const AudioSource& source, const ListenerPose& ears) {
  const float blend = source.spatialBlend();
  if (blend <= 0) return {};
  const Vec3 offset = glm::inverse(ears.rotation) * (source.object().position() - ears.position);
  const float distance = glm::length(offset);
  const float attenuation = DistanceAttenuation(distance, source.minDistance(), source.maxDistance());
  SpatialMix mix;
  // An attenuation of 0.5 at blend 0.5 gives 0.75.
  mix.gain = Lerp(1.0f, attenuation, blend);
  // A source at the listener's own position is heard straight ahead.
  mix.direction = distance > 1e-4f ? offset / distance * blend : Vec3(0, 0, blend);
  return mix;
}

}  // namespace fl
