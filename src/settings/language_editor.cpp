/*
 * Writes the text for the current language into the label on its own object, looked up anew at
 * each refresh. Without a label, or for an unknown language index, the text stays.
 */
#include "settings/language_editor.h"

#include "platform/core/reflection.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"

namespace fl {

void LanguageEditor::Refresh() {
  _text = object().GetComponent<Label>();
  if (!_text) return;
  const std::string* chosen = ChooseText(CurrentLanguage(), EnglishArea, RussianArea);
  if (!chosen) return;
  _text->text = *chosen;
  currentText = *chosen;
}

}  // namespace fl

using fl::LanguageEditor;

FL_REGISTER(LanguageEditor) {
  FL_FIELD(EnglishArea);
  FL_FIELD(RussianArea);
  FL_FIELD(_text);
  FL_FIELD(currentText);
}
