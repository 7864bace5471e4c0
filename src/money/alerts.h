#pragma once
// Short notices that slide into a list on the heads-up display: the numbered catalogue in both
// languages (raised by the names in `alert::`), and the two money notices of the bank. Boxes come
// from a fixed pool; when every box is showing, a new notice is dropped.
#include <string>
#include <vector>

#include "kit/services/notices.h"
#include "platform/core/world.h"
#include "settings/language_manager.h"

namespace fl {

class Alerts : public Component, public Manager<Alerts>, public LanguageListener, public Notices {
 public:
  using Manager<Alerts>::Instance;

  std::vector<SceneObject*> AlertBox;
  SceneObject* AlertContent = nullptr;
  int tempAlertValue = 999;  // id raised within the last second; 999: none
  std::vector<std::string> alertTextRus;
  std::vector<std::string> alertTetxtEng;

  void SetAlert(int _value) override;
  void SetPaycheckAlert(float _value) override;
  void SetRemoveBalanceAlert(float _value) override;
  Routine Rate();

  // The texts of the boxes now in the list, first to last.
  std::vector<std::string> ShownTexts() const;
  // The boxes on screen switch to the new language, amounts written its way.
  void OnLanguageChanged() override;
  // The list hangs below whatever must stay clear (an open window's title bar).
  void Start() override;
  void LateUpdate() override;

 private:
  struct BoxTexts {
    std::string english, russian;
  };
  bool Known(int id) const;
  SceneObject* ShowFreeBox(const BoxTexts& texts);
  void Show(BoxTexts texts);
  void Write(SceneObject& box, const BoxTexts& texts) const;
  std::vector<BoxTexts> boxTexts_;
  float top_ = 0;  // where the list hangs from when nothing is in the way  // what each box of the pool says, by the
                   // pool's order
};

}  // namespace fl
