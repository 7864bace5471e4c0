/*
 * Keeps living listeners in one list, joined on construction and left on destruction, and reads
 * the pose of a world's ears from it.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {
namespace {

std::vector<AudioListener*>& Listeners() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}

}  // namespace

AudioListener::AudioListener() { Listeners().push_back(this); }

AudioListener::~AudioListener() { std::erase(Listeners(), this); }

ListenerPose FindListenerPose(const World& world) {
  for (const AudioListener* l : Listeners()) {
    // The list spans all worlds; of several active listeners in this one, the first constructed
    // wins.
    if (&l->world() != &world || !l->isActiveAndEnabled()) continue;
    const SceneObject& o = l->object();
    return ListenerPose{o.position(), o.rotation()};
  }
  return {};
}

}  // namespace fl

using fl::AudioListener;

FL_REGISTER(AudioListener) {}
