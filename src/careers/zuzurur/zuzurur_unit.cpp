#include "careers/zuzurur/zuzurur_unit.h"

#include "platform/core/reflection.h"
#include "platform/ui/label.h"
#include "ui/number_format.h"

namespace fl {

void ZuzUrurUnit::SetContentStat(int _views, std::string _name) {
  views_ = _views;
  name_ = std::move(_name);
  ShowStat();
}

// A row that was hidden when the language changed writes its number afresh as it comes back.
void ZuzUrurUnit::OnEnable() { ShowStat(); }

void ZuzUrurUnit::OnLanguageChanged() { ShowStat(); }

void ZuzUrurUnit::ShowStat() const {
  if (_viewsText) _viewsText->text = FormatN0(static_cast<float>(views_));
  if (_nameText) _nameText->text = name_;
}

}  // namespace fl

using fl::ZuzUrurUnit;

FL_REGISTER(ZuzUrurUnit) {
  FL_FIELD(_viewsText);
  FL_FIELD(_nameText);
}
