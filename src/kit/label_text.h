#pragma once
// Writing on labels that a scene may leave out, in the language in effect.
#include <string>
#include <string_view>

#include "content/strings.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"

namespace fl {

// Writes the text; a missing label is left alone.
inline void WriteLabel(Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

// Writes the text of `language`; with a language the game does not have, the label keeps what it
// shows.
inline void WriteLabelIn(Label* label, const LocalText& text, int language = CurrentLanguage()) {
  if (const std::string_view* shown = ChooseText(language, text.en, text.ru)) WriteLabel(label, std::string(*shown));
}

}  // namespace fl
