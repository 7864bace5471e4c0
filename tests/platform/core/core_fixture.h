#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl::test {

// A world of its own per test, stepped at 60 frames per second unless told otherwise.
class CoreTest : public ::testing::Test {
 protected:
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  void Seconds(double s, double dt = 1.0 / 60) {
    const int n = static_cast<int>(s / dt + 0.5);
    Frames(n, dt);
  }
  World world;
};

// Writes each lifecycle call it gets into a shared journal as "name:Hook".
class Journal : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  std::string label;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    if (out) out->push_back(label + ":" + hook);
  }
};

}  // namespace fl::test
