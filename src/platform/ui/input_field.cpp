/*
 * Holds an editable text with a caret and filters what enters it by content type and length. The
 * text is stored as UTF-8 but edited as code points, and the caret counts code points, not bytes.
 * Whole texts go through Replace, typed ones through Insert and keys through Press; the last two
 * do nothing until ActivateInputField gives the field the focus, and Blur ends that. ShowText
 * copies the result to the label, while LateUpdate blinks the caret.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflection.h"
#include "platform/render/utf8.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_events.h"

namespace fl {
namespace {

bool Digit(char32_t c) { return c >= '0' && c <= '9'; }
bool Separator(char32_t c) { return c == '.' || c == ','; }

// Whether c may go at position `at` of the code points so far.
bool Allowed(const std::u32string& sofar, size_t at, char32_t c, ContentType type) {
  // Control characters are refused for every type, so pasted line breaks and tabs drop out.
  if (c < 0x20 || c == 0x7F) return false;
  if (type == ContentType::Standard) return true;
  // Nothing may go in front of a leading minus: with the caret at 0 in "-5", a digit is refused.
  if (Digit(c)) return !(at == 0 && !sofar.empty() && sofar.front() == '-');
  if (c == '-') return at == 0 && (sofar.empty() || sofar.front() != '-');
  // One decimal separator, a point or, as Russian writes it, a comma.
  if (Separator(c) && type == ContentType::DecimalNumber) {
    return std::none_of(sofar.begin(), sofar.end(), Separator) && !(at == 0 && !sofar.empty() && sofar.front() == '-');
  }
  return false;
}

// Inserts what is allowed of `typed` at code point `at`; returns how many went in.
size_t InsertFiltered(std::u32string& text, size_t at, std::u32string_view typed, ContentType type, int limit) {
  // Each character is judged against the text as it has grown so far: "1.2.3" typed into an empty
  // decimal field becomes "1.23" and returns 4. A limit of zero or less means no limit.
  size_t added = 0;
  for (char32_t c : typed) {
    if (limit > 0 && text.size() >= static_cast<size_t>(limit)) break;
    if (!Allowed(text, at, c, type)) continue;
    text.insert(text.begin() + static_cast<ptrdiff_t>(at), c);
    ++at;
    ++added;
  }
  return added;
}

}  // namespace

std::string InputField::Filter(std::string_view typed, ContentType type, int limit) {
  std::u32string out;
  InsertFiltered(out, 0, DecodeUtf8(typed), type, limit);
  return EncodeUtf8(out);
}

void InputField::Replace(std::string next, bool notify) {
  next = Filter(next, contentType, characterLimit);
  // Compared after filtering, so a text that filters down to the present one raises no event. This
  // also ends the loop when a handler sets the same text again.
  const bool changed = next != text_;
  text_ = std::move(next);
  caret_ = static_cast<int>(DecodeUtf8(text_).size());
  ShowText();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view t) { Replace(std::string(t), true); }

void InputField::SetTextWithoutNotify(std::string_view t) { Replace(std::string(t), false); }

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // A field that already has the focus does not claim it again, but its caret still moves to the
  // end and onSelect still runs.
  if (!focused_) SetFocusedField(world(), this);
  focused_ = true;
  caret_ = static_cast<int>(DecodeUtf8(text_).size());
  caretSince_ = time().realtimeSinceStartup;
  ShowText();
  onSelect.Invoke(text_);
}

void InputField::DeactivateInputField() { Blur(true); }

void InputField::Blur(bool endEdit) {
  if (!focused_) return;
  // Cleared before anything else is called, so a handler that deactivates the field again returns
  // at once and onEndEdit is not raised twice.
  focused_ = false;
  // Checked first so that a focus already passed to another field is not taken from it.
  if (FocusedField(world()) == this) SetFocusedField(world(), nullptr);
  ShowText();
  if (endEdit) onEndEdit.Invoke(text_);
}

void InputField::Insert(std::string_view utf8) {
  if (!focused_) return;
  std::u32string cps = DecodeUtf8(text_);
  const size_t at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(cps.size())));
  const size_t added = InsertFiltered(cps, at, DecodeUtf8(utf8), contentType, characterLimit);
  // When every character was refused, the caret, its blinking and the listeners are left alone.
  if (added == 0) return;
  text_ = EncodeUtf8(cps);
  caret_ = static_cast<int>(at + added);
  caretSince_ = time().realtimeSinceStartup;
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::Press(EditKey key) {
  if (!focused_) return;
  std::u32string cps = DecodeUtf8(text_);
  const int length = static_cast<int>(cps.size());
  caret_ = std::clamp(caret_, 0, length);
  caretSince_ = time().realtimeSinceStartup;
  bool edited = false;
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0) {
        // The caret steps back first and then names the character to remove: in "abc" with the
        // caret at 2, "b" goes and the caret is at 1.
        cps.erase(static_cast<size_t>(--caret_), 1);
        edited = true;
      }
      break;
    case EditKey::Delete:
      if (caret_ < length) {
        cps.erase(static_cast<size_t>(caret_), 1);
        edited = true;
      }
      break;
    case EditKey::Left: caret_ = std::max(0, caret_ - 1); break;
    case EditKey::Right: caret_ = std::min(length, caret_ + 1); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = length; break;
    case EditKey::Submit:
    // Both keys keep the text and raise onEndEdit. Returning here is enough, since Blur has
    // already shown the text.
    case EditKey::Cancel: DeactivateInputField(); return;
  }
  if (edited) {
    // Removing a leading minus may leave a decimal field with something it would not take.
    const int keep = caret_;
    const std::string before = EncodeUtf8(cps);
    text_ = Filter(before, contentType, characterLimit);
    // The filter may have shortened the text, so the caret is held within its new end.
    caret_ = std::min(keep, static_cast<int>(DecodeUtf8(text_).size()));
    onValueChanged.Invoke(text_);
  }
  ShowText();
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::OnEnable() { ShowText(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Being disabled gives up the focus without raising onEndEdit.
  Blur(false);
}

void InputField::OnDestroy() { Blur(false); }

void InputField::ShowText() {
  if (textComponent) {
    textComponent->text = text_;
    // The caret is placed but hidden here; LateUpdate turns it on in its visible phase.
    textComponent->SetCaret(caret_, false);
  }
  if (placeholder) placeholder->SetActive(text_.empty());
}

void InputField::LateUpdate() {
  if (!textComponent) return;
  // The caret blinks twice a second while the field has the focus.
  const double since = time().realtimeSinceStartup - caretSince_;
  // Visible for the first half of each second since caretSince_: on at 0.3, off at 0.7, on again
  // at 1.2. Edits and keys reset that time, so the caret stays visible while typing.
  const bool on = focused_ && std::fmod(since, 1.0) < 0.5;
  textComponent->SetCaret(caret_, on);
}

}  // namespace fl

using fl::InputField;

FL_REGISTER(InputField) {
  c.Base<fl::Selectable>();
  // Writing goes through SetText, so a text set by reflection is filtered, shown and announced
  // like one set from code.
  c.Property(
      "text", [](const InputField& f) { return f.text(); }, [](InputField& f, const std::string& v) { f.SetText(v); });
  FL_FIELD(characterLimit);
  FL_OP(ActivateInputField);
  FL_OP(DeactivateInputField);
}
