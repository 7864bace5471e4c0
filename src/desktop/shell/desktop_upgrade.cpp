/*
 * Copies the computer's level from DesktopManager into the panel's labels. Showing the panel, a
 * level change and a language change all lead to the same Refresh, which rewrites everything.
 */
#include "desktop/shell/desktop_upgrade.h"

#include <iterator>
#include <string>

#include "content/desktop_strings.h"
#include "desktop/shell/desktop_manager.h"
#include "kit/label_text.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"
#include "ui/number_format.h"

namespace fl {

void DesktopUpgrade::OnEnable() { Refresh(); }

void DesktopUpgrade::Refresh() {
  const DesktopManager* manager = DesktopManager::Instance();
  // The listener calls can arrive while the panel is hidden; skipping them loses nothing, since
  // OnEnable refreshes.
  if (!manager || !isActiveAndEnabled()) return;
  LEVEL = manager->DesktopLevel;
  WriteLabel(currentLevelText, std::to_string(LEVEL));
  const int language = CurrentLanguage();
  if (const std::string_view* prefix = ChooseText(language, text::UpgradeCostPrefix.en, text::UpgradeCostPrefix.ru)) {
    if (UpgradeCostText) UpgradeCostText->text = std::string(*prefix) + FormatMoney(manager->CostAt(LEVEL), language);
  }
  const auto models = static_cast<int>(std::size(text::kComputerModels));
  // The level is the index itself, so level 1 shows the second name; a level outside the table
  // leaves the label as it was.
  if (LEVEL >= 0 && LEVEL < models) WriteLabelIn(modelText, text::kComputerModels[LEVEL], language);
  SetShown(topLevelNote, LEVEL >= manager->HighestLevel());
}

}  // namespace fl

using fl::DesktopUpgrade;

FL_REGISTER(DesktopUpgrade) {
  FL_FIELD(currentLevelText);
  FL_FIELD(UpgradeCostText);
  FL_FIELD(LEVEL);
  FL_FIELD(modelText);
  FL_FIELD(topLevelNote);
}
