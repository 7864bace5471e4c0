#pragma once
// The dirt of the washing screen as the pointer meets it: pressing puts the sponge down on it
// with its sound, every frame it stays pressed is a step of rubbing, letting go lifts it.
#include "platform/core/component.h"

namespace fl {

class Washing;

class SpongeRub : public Component {
 public:
  Washing* washing = nullptr;

  bool TakesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void Update() override;
  void OnDisable() override;

  bool rubbing() const { return rubbing_; }

 private:
  bool rubbing_ = false;
};

}  // namespace fl
