#pragma once
// Stacks its active children from the top down with spacing and padding, and sizes itself to
// their heights (lists of alerts, messages, videos and clips).
#include <cstdint>

#include "platform/core/component.h"
#include "platform/render/text_layout.h"

namespace fl {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayout : public Component {
 public:
  float spacing = 0;
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;  // where children sit across and, when not fitting, down
  bool childControlWidth = true;                      // children take the full width inside the padding
  bool fitHeight = true;                              // its own height follows the children

  // Places the children (and first any nested layouts among them); once per layout pass.
  void Arrange(uint64_t pass);
  // Height of the children with spacing and padding.
  float ContentHeight() const;

 private:
  uint64_t pass_ = 0;
};

}  // namespace fl
