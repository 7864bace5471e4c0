#pragma once
// One message of the list: hidden until delivered, bold while unread, normal once read.
#include "platform/core/component.h"

namespace fl {

class Label;

class MessageBox : public Component {
 public:
  Label* messageText = nullptr;
  Label* nameText = nullptr;

  void OnEnable() override { CheckRead(); }

  void ReadMessage();
  void CheckRead();

 private:
  void SetBold(bool bold) const;
};

}  // namespace fl
