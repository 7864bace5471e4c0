#pragma once
// The game scene with the household task screens at hand: opening one from its thing in the flat,
// reading the needs, and what the toilet and the alarm clock are sounding.
#include <string>

#include "life/needs.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "support/flat_fixture.h"
#include "ui/audio_ui_source.h"

namespace fl::test {

inline constexpr const char* kTaskCancelled = "Task cancelled";
inline constexpr const char* kNotNow = "You can't do that right now";

class TasksTest : public FlatTest {
 protected:
  void SetUp() override {
    FlatTest::SetUp();
    Do("step 2");  // past the phone toggle's first wait, so a refusal is the screen's doing
  }

  // Uses the thing in the flat and waits for its screen to have grown in.
  void Open(const std::string& thing, const std::string& screen) {
    ASSERT_EQ(Do("use " + thing), "ok");
    ASSERT_EQ(Do("active " + screen), "true") << thing << " did not bring up " << screen;
    Do("step 0.35");
  }

  // A text as the driver replies with it.
  static std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out.push_back('"');
    return out;
  }

  Needs& needs() { return *Needs::Instance(); }

  AudioSource& SourceOf(const std::string& thing) {
    AudioSource* source = Object(thing).GetComponent<AudioSource>();
    EXPECT_NE(source, nullptr) << thing;
    return *source;
  }
  // The clip a source is playing as its own sound, or "" when it plays none.
  static std::string Playing(const AudioSource& source) {
    const AudioSource::Sound* sound = source.mainSound();
    return sound && sound->clip ? sound->clip->name() : "";
  }
  static size_t OneShotsOf(const AudioSource& source, const char* clip) {
    size_t n = 0;
    for (const auto& shot : source.oneShots()) n += shot.clip && shot.clip->name() == clip ? 1 : 0;
    return n;
  }

  // One-shots of that clip on the shared player of interface sounds, main source and pool.
  static size_t InterfaceSounds(const char* clip) {
    const AudioUISource* player = AudioUISource::Instance();
    if (!player) return 0;
    size_t n = player->aSource ? OneShotsOf(*player->aSource, clip) : 0;
    for (const AudioSource* source : player->aSurces) n += source ? OneShotsOf(*source, clip) : 0;
    return n;
  }

  // Runs single frames until `done` holds; the frames it took, or -1 past `most`.
  template <class F>
  int FramesUntil(F&& done, int most) {
    for (int frames = 1; frames <= most; ++frames) {
      Do("frames 1");
      if (done()) return frames;
    }
    return -1;
  }
};

}  // namespace fl::test
