/*
 * Carries the sounds of the game's sources to the device. Mix, run in a world's audio phase,
 * advances that world's sources and then, if a device is open, builds a list of voice requests,
 * cuts it to the voice limit and passes it to the output. Sources advance without a device too, so
 * sounds still run their course in silence. One Audio is shared by all worlds, and the world
 * passed in selects the sources. MakeRoom decides whether a further sound may start and may drop a
 * one-shot for it.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_spatial.h"
#include "platform/audio/detail/al_output.h"
#include "platform/audio/detail/al_voice.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace fl {
namespace {

// A one-shot that could be displaced, with its loudness after distance.
struct Candidate {
  AudioSource* source = nullptr;
  uint64_t id = 0;
  float loudness = 0;
};

// Quieter first; among equals the older (smaller id).
bool Weaker(const Candidate& a, const Candidate& b) {
  if (a.loudness != b.loudness) return a.loudness < b.loudness;
  return a.id < b.id;
}

bool InWorld(const AudioSource& s, const World& world) { return &s.object().world() == &world; }

// A sound started or sought since the last frame reaches the device now: from where it was asked
// to start, so that no attack is cut; the device runs a frame behind the engine, unheard.
VoiceRequest RequestFor(const AudioSource& s, const AudioSource::Sound& sound, bool loop, const SpatialMix& mix,
                        uint64_t frame) {
  // A sound started in frame 10 counts as fresh in frames 10 and 11; from 12 on its running
  // position is sent. Adding to startFrame avoids the unsigned wrap that frame - 1 would have at
  // 0.
  const bool fresh = sound.startFrame + 1 >= frame;
  return VoiceRequest{.id = sound.id,
                      .clip = sound.clip,
                      .position = fresh ? sound.startPosition : sound.position,
                      .loop = loop,
                      .paused = s.isPaused(),
                      .gain = s.Gain(sound) * mix.gain,
                      .pitch = s.pitch(),
                      .direction = mix.direction,
                      .seeks = sound.seeks};
}

// Every request of the world: clips of sources by age, then one-shots by age.
std::vector<VoiceRequest> PlanVoices(const std::vector<AudioSource*>& sources, const World& world) {
  std::vector<VoiceRequest> mains;
  std::vector<VoiceRequest> shots;
  const ListenerPose ears = FindListenerPose(world);
  const uint64_t frame = world.time().frameCount;
  for (const AudioSource* s : sources) {
    // Skips sources with nothing sounding before the cost of placing them.
    if (!InWorld(*s, world) || (!s->mainSound() && s->oneShots().empty())) continue;
    const SpatialMix mix = Spatialize(*s, ears);
    if (const AudioSource::Sound* main = s->mainSound()) mains.push_back(RequestFor(*s, *main, s->loop(), mix, frame));
    for (const AudioSource::Sound& shot : s->oneShots()) shots.push_back(RequestFor(*s, shot, false, mix, frame));
  }
  const auto byAge = [](const VoiceRequest& a, const VoiceRequest& b) { return a.id < b.id; };
  std::sort(mains.begin(), mains.end(), byAge);
  std::sort(shots.begin(), shots.end(), byAge);
  // The order is a priority: Mix cuts the list from its end, so the youngest one-shots lose their
  // voices first and the clips last.
  mains.insert(mains.end(), shots.begin(), shots.end());
  return mains;
}

}  // namespace

Audio& Audio::Instance() {
  // Never destroyed: sources may outlive static destruction order; the device closes at exit.
  static Audio* audio = new Audio;
  return *audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::SetMasterVolume(float volume) {
  // clamp would let a NaN through, since its comparisons are all false.
  if (std::isnan(volume)) return;
  masterVolume_ = std::clamp(volume, 0.0f, kMaxMasterVolume);
}

void Audio::SetVoiceLimit(int voices) { voiceLimit_ = std::clamp(voices, 1, kMaxVoices); }

// The device may have given fewer voices than asked for: a limit of 8 with 4 device voices yields
// 4.
int Audio::voiceLimit() const { return output_ ? std::min(voiceLimit_, deviceVoices_) : voiceLimit_; }

bool Audio::AdoptOutput(std::unique_ptr<AlOutput> output) {
  if (!output) return false;
  output_ = std::move(output);
  deviceVoices_ = output_->voiceCount();
  // Registered once, however often devices are opened. The instance is never destroyed, so this
  // handler is what closes the device at exit.
  if (!closesAtExit_) std::atexit([] { Audio::Instance().CloseDevice(); });
  closesAtExit_ = true;
  return true;
}

bool Audio::OpenDevice() {
  if (output_) return true;
  if (AdoptOutput(AlOutput::OpenDefault(kMaxVoices))) return true;
  if (!toldNoDevice_) Log("No sound device; the game plays silently");
  toldNoDevice_ = true;
  return false;
}

bool Audio::OpenLoopbackDevice(int sampleRate) {
  // The open device goes first, so if the loopback fails to open there is no output at all.
  CloseDevice();
  return AdoptOutput(AlOutput::OpenLoopback(sampleRate, kMaxVoices));
}

std::vector<float> Audio::RenderLoopback(size_t frames) {
  return output_ ? output_->RenderLoopback(frames) : std::vector<float>{};
}

void Audio::CloseDevice() {
  output_.reset();
  deviceVoices_ = 0;
}

std::optional<DeviceVoice> Audio::DeviceVoiceOf(uint64_t soundId) const {
  return output_ ? output_->Query(soundId) : std::nullopt;
}

uint64_t Audio::streamUnderruns() const { return StreamUnderruns(); }

int Audio::deviceVoicesInUse() const { return output_ ? output_->voicesInUse() : 0; }

float Audio::deviceMasterGain() const { return output_ ? output_->masterGain() : 0; }

void Audio::AddSource(AudioSource* source) { sources_.push_back(source); }

void Audio::RemoveSource(AudioSource* source) { std::erase(sources_, source); }

// Returns whether a new sound may start. Say the limit is 4, 4 sounds are on and the weakest
// one-shot has loudness 0.2: a one-shot at 0.1 is refused, while one at 0.2 or 0.3 displaces it. A
// clip is not refused, whatever its loudness.
bool Audio::MakeRoom(const World& world, float loudness, bool oneShot) {
  int sounding = 0;
  std::optional<Candidate> weakest;
  const ListenerPose ears = FindListenerPose(world);
  for (AudioSource* s : sources_) {
    if (!InWorld(*s, world)) continue;
    sounding += (s->mainSound() ? 1 : 0) + static_cast<int>(s->oneShots().size());
    if (s->oneShots().empty()) continue;
    const float distanceGain = Spatialize(*s, ears).gain;
    for (const AudioSource::Sound& shot : s->oneShots()) {
      const Candidate c{s, shot.id, s->Gain(shot) * distanceGain};
      if (!weakest || Weaker(c, *weakest)) weakest = c;
    }
  }
  if (sounding < voiceLimit()) return true;
  if (oneShot && (!weakest || loudness < weakest->loudness)) return false;
  // Dropped only now, after the loops that walk the one-shot lists.
  if (weakest) weakest->source->DropOneShot(weakest->id);
  return true;  // a clip with no one-shot to displace plays on without a voice until one frees
}

void Audio::Mix(World& world) {
  const double seconds = world.time().unscaledDeltaTime;
  const uint64_t frame = world.time().frameCount;
  for (AudioSource* s : sources_) {
    if (InWorld(*s, world)) s->Advance(seconds, frame);
  }
  if (!output_) return;
  std::vector<VoiceRequest> plan = PlanVoices(sources_, world);
  // Needed even with MakeRoom, which lets clips go over the limit.
  if (plan.size() > static_cast<size_t>(voiceLimit())) plan.resize(static_cast<size_t>(voiceLimit()));
  output_->Mirror(plan, masterVolume_);
}

void InstallAudio(World& world, bool withDevice) {
  // The result is ignored: without a device the system is still added and the game runs silently.
  if (withDevice) Audio::Instance().OpenDevice();
  world.AddSystem(Phase::Audio, "audio", [](World& w) { Audio::Instance().Mix(w); });
}

}  // namespace fl
