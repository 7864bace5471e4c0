#pragma once
// A static label's text in both languages; it writes the one in effect whenever it is shown.
#include <string>

#include "platform/core/component.h"

namespace fl {

class Label;

class LanguageEditor : public Component {
 public:
  std::string EnglishArea;
  std::string RussianArea;
  Label* _text = nullptr;
  std::string currentText;

  void OnEnable() override { Refresh(); }
  // Also run by the language manager when the language changes.
  void Refresh();
};

}  // namespace fl
