// The driver's `alerts` command: the texts of the alert boxes now in the list, first to last.
#include "money/alerts.h"
#include "platform/app/driver.h"

namespace fl {
namespace {

const bool kAlertsDriverRegistered = [] {
  Driver::AddCommand("alerts", [](Driver&, std::string_view) {
    Value texts = Value::array();
    if (const Alerts* alerts = Alerts::Instance()) {
      for (const std::string& t : alerts->ShownTexts()) texts.push_back(t);
    }
    return Driver::Json(texts);
  });
  return true;
}();

}  // namespace
}  // namespace fl
