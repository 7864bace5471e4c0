/*
 * Starts a random clip and fades it in when the component is enabled, then fades it out and stops
 * the source when it is disabled. Both fades run on the source's object, and each cancels what
 * runs there first, so that two fades never set the volume against each other.
 */
#include "careers/darezido/darezido_live_music.h"

#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {

void DarEzidoLiveMusic::OnEnable() {
  if (!aSource || clips.empty()) return;
  if (ZudarudSource && ZudarudSource->isPlaying()) return;
  AudioSource* source = aSource;
  // The fade belongs to the source's object, which stays up while the stream screen comes and goes.
  world().tweens().Cancel(&source->object());
  world()
      .tweens()
      .Value(&source->object(), 0, kVolume, kFadeSeconds, [source](float v) { source->SetVolume(v); })
      .SetIgnoreTimeScale();
  source->SetClip(clips[static_cast<size_t>(world().random().Range(0, static_cast<int>(clips.size())))]);
  source->Play();
}

void DarEzidoLiveMusic::OnDisable() {
  // When the music service kept this source from starting, there is nothing to fade.
  if (!aSource || !aSource->isPlaying()) return;
  AudioSource* source = aSource;
  world().tweens().Cancel(&source->object());
  // Ignoring the time scale keeps the fade at its real length even if game time is slowed or
  // stopped.
  world()
      .tweens()
      .Value(&source->object(), kVolume, 0, kFadeSeconds, [source](float v) { source->SetVolume(v); })
      .SetIgnoreTimeScale()
      .SetOnComplete([this] { StopPlaying(); });
}

void DarEzidoLiveMusic::StopPlaying() {
  if (aSource) aSource->Stop();
}

}  // namespace fl

using fl::DarEzidoLiveMusic;

FL_REGISTER(DarEzidoLiveMusic) {
  FL_FIELD(aSource);
  FL_FIELD(ZudarudSource);
  FL_OP(StopPlaying);
}
