// The driver's `alerts` command: the texts of the alert boxes now in the list, first to last.
#include "money/alerts.h"
#include "money/money_module.h"
#include "platform/app/driver.h"

namespace fl {
namespace {

std::string ShownAlerts(Driver&, std::string_view) {
  Value texts = Value::array();
  if (const Alerts* alerts = Alerts::Instance()) {
    for (const std::string& t : alerts->ShownTexts()) texts.push_back(t);
  }
  return Driver::Json(texts);
}

}  // namespace

void AddMoneyDriverCommands() {
  Driver::AddCommand("alerts", ShownAlerts, "the texts of the alert boxes now in the alert list, first to last");
}

}  // namespace fl
