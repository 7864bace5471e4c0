#pragma once
// Messages that arrive on the phone: the ones written in advance, delivered by their id when the
// game reaches them. The phone's message list provides it.
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace fl {

class Mail : public Manager<Mail> {
 public:
  // Delivers message `id` ("0" to "4"), with its alert and sound.
  virtual void SetNewMessage(std::string id) = 0;

 protected:
  ~Mail() = default;
};

// Delivers message `id` on the live phone; a scene without one delivers nothing.
void DeliverMessage(std::string_view id);

}  // namespace fl
