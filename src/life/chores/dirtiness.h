#pragma once
// A dirt spot on the floor: it gets one level dirtier every fifth time the player steps onto it
// and one level cleaner with every sweep of the broom. A new game starts with it at its dirtiest;
// its level is kept under its own object name.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class MeshRenderer;

class Dirtiness : public Component {
 public:
  int DirtinessLevel = 0;             // 0 clean to DirtinessColor's length - 1
  int StepsLevel = 0;                 // steps onto the spot since it last got dirtier
  std::vector<Color> DirtinessColor;  // the spot's colour at each level, clean first
  MeshRenderer* mesh = nullptr;

  static constexpr int kStepsPerLevel = 5;
  static constexpr float kBlendSeconds = 0.6f;

  void OnEnable() override;
  void OnTriggerEnter(SceneObject& other) override;

  void Action();
  void DirtinessCheck();

 private:
  int Dirtiest() const { return static_cast<int>(DirtinessColor.size()) - 1; }
  void Store() const;
  void Retag();

  uint64_t blend_ = 0;
};

}  // namespace fl
