#pragma once
// One video of the channel's list: its name, cut short with an ellipsis where the row is too
// narrow for it, and its views, written the way the language in effect writes numbers.
#include <string>

#include "platform/core/component.h"
#include "settings/language_manager.h"

namespace fl {

class Label;

class ZuzUrurUnit : public Component, public LanguageListener {
 public:
  Label* _viewsText = nullptr;
  Label* _nameText = nullptr;

  void SetContentStat(int _views, std::string _name);
  void OnEnable() override;
  void OnLanguageChanged() override;

 private:
  void ShowStat() const;
  int views_ = 0;
  std::string name_;
};

}  // namespace fl
