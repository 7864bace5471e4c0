#pragma once
// The sound service: the master volume, the number of voices, the sound device and the
// Audio-phase pass that advances every source by real time and mirrors what plays onto the
// device. Without a device everything but the output runs the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace fl {

class AudioSource;
class AlOutput;
class World;

// A sound as the device holds it.
struct DeviceVoice {
  bool playing = false;
  bool paused = false;
  float gain = 0;
  float pitch = 0;
  Vec3 position{0, 0, 0};  // the device's listener-relative frame
  float offset = 0;        // seconds into the clip
};

class Audio {
 public:
  static Audio& Instance();

  static constexpr float kMaxMasterVolume = 1.5f;
  static constexpr int kDefaultVoices = 32;
  static constexpr int kMaxVoices = 64;

  void SetMasterVolume(float volume);  // kept within 0..kMaxMasterVolume
  float masterVolume() const { return masterVolume_; }

  // How many sounds play at once. Clips of sources come first; when a new sound finds every
  // voice taken, the quietest one-shot goes (the oldest of equals), which may be the newcomer.
  void SetVoiceLimit(int voices);  // 1..kMaxVoices, and no more than the device has
  int voiceLimit() const;

  // The system's output. False, and silence, when there is none; never a stall or a crash.
  bool OpenDevice();
  // Mixes into memory instead of a speaker, for checks and captures.
  bool OpenLoopbackDevice(int sampleRate);
  // Interleaved stereo of the next frames of a loopback device (empty for other devices).
  std::vector<float> RenderLoopback(size_t frames);
  void CloseDevice();
  bool hasDevice() const { return output_ != nullptr; }
  std::optional<DeviceVoice> DeviceVoiceOf(uint64_t soundId) const;
  int deviceVoicesInUse() const;
  float deviceMasterGain() const;
  // How often a streamed song ran out of sound on the device while it played (a gap heard).
  uint64_t streamUnderruns() const;

  // Makes room for a new sound of that loudness; false when the newcomer is the one to go.
  bool MakeRoom(const World& world, float loudness, bool oneShot);
  // The Audio-phase pass.
  void Mix(World& world);

  void AddSource(AudioSource* source);
  void RemoveSource(AudioSource* source);
  uint64_t NextSoundId() { return ++lastSoundId_; }

 private:
  Audio();
  ~Audio();
  bool AdoptOutput(std::unique_ptr<AlOutput> output);

  float masterVolume_ = 1;
  int voiceLimit_ = kDefaultVoices;
  int deviceVoices_ = 0;
  uint64_t lastSoundId_ = 0;
  std::vector<AudioSource*> sources_;
  std::unique_ptr<AlOutput> output_;
  bool toldNoDevice_ = false;
  bool closesAtExit_ = false;
};

// Adds the Audio-phase pass to a world; with a device, opens the system's output first.
void InstallAudio(World& world, bool withDevice);
// Registers the sound module's component classes with the reflection registry.
void RegisterAudioClasses();

}  // namespace fl
