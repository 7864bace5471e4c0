#pragma once
// An OpenAL device with its context, made current for the life of this object.
#include "platform/libs/detail/openal.h"

#include <memory>
#include <vector>

namespace fl {

class AlContext {
 public:
  // The system's default output; null when there is none.
  static std::unique_ptr<AlContext> OpenDefault();
  // A device that mixes into memory on request.
  static std::unique_ptr<AlContext> OpenLoopback(int sampleRate);
  ~AlContext();
  AlContext(const AlContext&) = delete;
  AlContext& operator=(const AlContext&) = delete;

  // Source changes made between these two land on the mix together.
  void BeginBatch() const;
  void EndBatch() const;
  // The loudest gain a source may be given.
  float gainLimit() const { return gainLimit_; }
  bool loopback() const { return render_ != nullptr; }
  // Interleaved stereo floats of the next frames (loopback devices only).
  std::vector<float> Render(size_t frames) const;

 private:
  AlContext(ALCdevice* device, ALCcontext* context);
  void LoadExtensions();

  ALCdevice* device_;
  ALCcontext* context_;
  float gainLimit_ = 1;
  void (*defer_)() = nullptr;
  void (*process_)() = nullptr;
  void (*render_)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;
};

}  // namespace fl
