#pragma once
// A small animator: named float parameters and triggers that an animation reads, and its
// playback speed. Each animation of the flat (the head bob, a door handle) is a subclass that
// plays itself from these in its Update.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace fl {

class Animator : public Component {
 public:
  float speed = 1;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;  // 0 for a parameter never set
  void SetTrigger(std::string name);
  void ResetTrigger(std::string name);
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

 protected:
  // Whether the trigger was fired since it was last taken; taking it clears it.
  bool TakeTrigger(std::string_view name);

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::vector<std::string> triggers_;
};

}  // namespace fl
