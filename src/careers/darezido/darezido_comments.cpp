/*
 * Puts a random line from the success or the failure list into the chat label, in the current
 * language, and starts a routine that blanks it again. clearing_ holds the routine of the latest
 * comment, so that the next one can stop it.
 */
#include "careers/darezido/darezido_comments.h"

#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"

namespace fl {

void DarEzidoComments::Say(const std::vector<std::string>& en, const std::vector<std::string>& ru) {
  // With no list, or an empty one, the label keeps its text, but the clearing below still starts
  // over.
  const std::vector<std::string>* lines = ChooseText(CurrentLanguage(), en, ru);
  if (lines && !lines->empty() && text) {
    // The upper bound is the size itself, so Range has to leave it out: four lines give 0 to 3.
    text->text = (*lines)[static_cast<size_t>(world().random().Range(0, static_cast<int>(lines->size())))];
  }
  // The latest comment stays its full time: an earlier clearing would cut it short.
  if (clearing_) StopRoutine(clearing_);
  clearing_ = StartRoutine(DisableDelay());
}

void DarEzidoComments::OnEnable() {
  if (text) text->text.clear();
}

void DarEzidoComments::SetSuccessComment() { Say(SuccessCommentsEn, SuccessCommentsRu); }

void DarEzidoComments::SetFailureComment() { Say(FailsCommentsEn, FailCommentsRu); }

Routine DarEzidoComments::DisableDelay() {
  co_await WaitRealSeconds(kShownSeconds);
  if (text) text->text.clear();
}

}  // namespace fl

using fl::DarEzidoComments;

FL_REGISTER(DarEzidoComments) {
  FL_FIELD(SuccessCommentsEn);
  FL_FIELD(SuccessCommentsRu);
  FL_FIELD(FailsCommentsEn);
  FL_FIELD(FailCommentsRu);
  FL_FIELD(text);
  FL_OP(SetSuccessComment);
  FL_OP(SetFailureComment);
}
