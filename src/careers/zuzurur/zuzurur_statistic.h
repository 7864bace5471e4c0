#pragma once
// The channel's statistics page: total views, subscribers, videos and the revenue still to be
// paid out, read from the store each time the page comes up.
#include "platform/core/component.h"

namespace fl {

class Label;
class ZuzUrurContent;

class ZuzUrurStatistic : public Component {
 public:
  Label* views = nullptr;
  Label* subs = nullptr;
  Label* videoCounts = nullptr;
  Label* revenue = nullptr;
  ZuzUrurContent* content = nullptr;

  void OnEnable() override;
};

}  // namespace fl
