#pragma once
// A one-line text field: focus on click, typing through the platform's text input, a blinking
// caret, backspace and delete, and the change and end-of-edit events. Decimal fields take digits,
// one decimal point or comma and a leading minus only.
#include <string>
#include <string_view>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace fl {

class Label;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

// The keys a screen keyboard offers for the field: letters, or the digits of an amount (a field
// may take any text and still be meant for an amount).
enum class KeyboardType { Default, Decimal };

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

class InputField : public Selectable {
 public:
  Label* textComponent = nullptr;
  SceneObject* placeholder = nullptr;  // shown while the text is empty
  ContentType contentType = ContentType::Standard;
  KeyboardType keyboardType = KeyboardType::Default;
  int characterLimit = 0;  // code points; 0 no limit
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onSelect;  // the field takes the focus: a press on it, or a call

  const std::string& text() const { return text_; }
  // Replaces the text (kept to what the content type allows) and tells onValueChanged when it
  // changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends editing: onEndEdit hears the text.
  void DeactivateInputField();

  // Typing while focused.
  void Insert(std::string_view utf8);
  void Press(EditKey key);
  int caret() const { return caret_; }

  // What the content type lets through of `text` typed into an empty field.
  static std::string Filter(std::string_view text, ContentType type, int limit);

  void OnPointerClick(const PointerEvent&) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Replace(std::string text, bool notify);
  void Blur(bool endEdit);
  void ShowText();

  std::string text_;
  int caret_ = 0;  // code points before the caret
  bool focused_ = false;
  double caretSince_ = 0;
};

}  // namespace fl
