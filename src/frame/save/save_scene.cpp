// The position file in the game scene: the player carries what writes and reads it, and the
// pause screen's two buttons ask for it and say how it went.
#include "content/save_strings.h"
#include "frame/frame_module.h"
#include "frame/save/save_handler.h"
#include "frame/save/save_unit.h"
#include "kit/builder.h"
#include "kit/scene_parts.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"

namespace fl {
namespace {

// None has no text, so the result is null and ShowNote leaves the note alone. There is no default
// case, which lets a compiler that checks enum switches point here when an outcome is added.
const LocalText* NoteFor(SaveHandler::Outcome outcome) {
  switch (outcome) {
    case SaveHandler::Outcome::Saved: return &text::PositionSaved;
    case SaveHandler::Outcome::SaveFailed: return &text::PositionNotSaved;
    case SaveHandler::Outcome::Loaded: return &text::PositionLoaded;
    case SaveHandler::Outcome::NoSave: return &text::NoSavedPosition;
    case SaveHandler::Outcome::Unreadable: return &text::SaveUnreadable;
    case SaveHandler::Outcome::None: break;
  }
  return nullptr;
}

void ShowNote(SceneObject& note, const SaveHandler& handler) {
  const LocalText* text = NoteFor(handler.lastOutcome);
  Label* label = note.GetComponent<Label>();
  if (!text || !label) return;
  // When ChooseText gives nothing, the label keeps its earlier words and the note is still shown.
  if (const std::string_view* shown = ChooseText(CurrentLanguage(), text->en, text->ru))
    label->text = std::string(*shown);
  note.SetActive(true);
}

void JoinButton(SceneObject* button, SaveHandler& handler, const char* operation, SceneObject* note) {
  if (!button) return;
  // Attached before the note's listener, because ShowNote reads lastOutcome and needs the
  // operation to have run by then.
  Ui(*button).Calls(handler.object(), operation);
  // The listener holds the note and the handler by address, so both have to outlive the button.
  if (note) Ui(*button).Does([note, &handler] { ShowNote(*note, handler); });
}

void WireSave(SceneParts& parts) {
  SceneObject* player = parts.Get(key::kPlayer);
  if (!player) return;
  // SaveUnit goes on first: SaveHandler looks for it on the same object in Awake.
  player->AddComponent<SaveUnit>([player](SaveUnit& u) { u.PLAYER = player; });
  SaveHandler& handler = player->AddComponent<SaveHandler>();
  SceneObject* pause = parts.Get(key::kPause);
  // Without a pause screen the player still carries both components, but no button leads to them.
  if (!pause) return;
  SceneObject* note = pause->FindPath("PauseScreen/SaveNote");
  JoinButton(pause->FindPath("PauseScreen/PauseButtons/SaveButton"), handler, "Save", note);
  JoinButton(pause->FindPath("PauseScreen/PauseButtons/LoadButton"), handler, "Load", note);
}

}  // namespace

const ScenePart kSavePart{"save", nullptr, WireSave};
}  // namespace fl
