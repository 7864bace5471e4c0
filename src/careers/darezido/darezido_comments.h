#pragma once
// The chat line of a stream: after every card a viewer says something about it in the language
// in effect, and the line clears a moment later.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fl {

class Label;

class DarEzidoComments : public Component {
 public:
  static constexpr double kShownSeconds = 0.75;

  std::vector<std::string> SuccessCommentsEn;
  std::vector<std::string> SuccessCommentsRu;
  std::vector<std::string> FailsCommentsEn;
  std::vector<std::string> FailCommentsRu;
  Label* text = nullptr;

  // A comment left from the end of a stream does not greet the next one.
  void OnEnable() override;
  void SetSuccessComment();
  void SetFailureComment();
  Routine DisableDelay();

 private:
  void Say(const std::vector<std::string>& en, const std::vector<std::string>& ru);
  RoutineHandle clearing_;
};

}  // namespace fl
