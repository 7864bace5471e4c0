#pragma once
// The notices that slide into the heads-up display's list: a numbered one from the catalogue
// (the names in `alert::`), and the bank's two money notices. The alert list provides them.
#include "content/alert_strings.h"
#include "platform/core/world.h"

namespace fl {

class Notices : public Manager<Notices> {
 public:
  virtual void SetAlert(int id) = 0;
  // The paycheck notice: the amount paid in.
  virtual void SetPaycheckAlert(float amount) = 0;
  // The payment notice: the amount paid out.
  virtual void SetRemoveBalanceAlert(float amount) = 0;

 protected:
  ~Notices() = default;
};

// Raises numbered alert `id` on the live alert list; a scene without one shows nothing.
void RaiseAlert(int id);

}  // namespace fl
