/*
 * Asks before erasing the saved progress, and shows the erase button only while there is progress
 * to erase. Delete closes the question, copies the settings into fields, erases, and then
 * refreshes the button.
 */
#include "frame/save/delete_saves.h"

#include "frame/save/erase_rule.h"
#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void DeleteSaves::AskDelete() { Show(EraseQuestion); }

void DeleteSaves::CancelDelete() { Hide(EraseQuestion); }

void DeleteSaves::Delete() {
  // The settings are read before the erase, so the fields hold what was stored until then.
  Hide(EraseQuestion);
  RememberSettings();
  EraseProgress(Prefs());
  ShowButtonWhenThereIsProgress();
}

void DeleteSaves::RememberSettings() {
  const PrefStore& store = Prefs();
  // A result of -1 marks a setting that was never stored.
  languageIndex = keys::ReadInt(store, keys::Lang, -1);
  Volume = keys::ReadFloat(store, keys::Vol, -1);
  Sens = keys::ReadFloat(store, keys::Sens, -1);
}

// The needs are written whenever a game scene is left, so their key marks a game played.
void DeleteSaves::ShowButtonWhenThereIsProgress() const {
  SetShown(DeleteSavesButton, Prefs().HasKey(keys::NeedHunger));
}

}  // namespace fl

using fl::DeleteSaves;

FL_REGISTER(DeleteSaves) {
  FL_FIELD(languageIndex);
  FL_FIELD(Volume);
  FL_FIELD(Sens);
  FL_FIELD(DeleteSavesButton);
  FL_FIELD(EraseQuestion);
  FL_OP(AskDelete);
  FL_OP(CancelDelete);
  FL_OP(Delete);
}
