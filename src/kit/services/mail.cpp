/*
 * Gives the live Mail a string of its own made from the view.
 */
#include "kit/services/mail.h"

namespace fl {

void DeliverMessage(std::string_view id) {
  if (Mail* mail = Mail::Instance()) mail->SetNewMessage(std::string(id));
}

}  // namespace fl
