#pragma once
// Where the player hears from: the object carrying it (the active camera) places and turns the
// ears for positional sources.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class World;

class AudioListener : public Component {
 public:
  AudioListener();
  ~AudioListener() override;
};

// The ears of a world: its first active listener's pose, or the origin when it has none.
struct ListenerPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};
ListenerPose FindListenerPose(const World& world);

}  // namespace fl
