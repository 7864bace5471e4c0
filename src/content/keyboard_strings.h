#pragma once
// The on-screen keyboard's texts and its keys, English and Russian side by side.
#include <array>
#include <string_view>

#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText KeySpace{"Space", "Пробел"};
inline constexpr LocalText KeyEnter{"Enter", "Ввод"};
inline constexpr LocalText KeyBackspace{"←", "←"};
inline constexpr LocalText KeyShift{"⇧", "⇧"};
// The layout key names the layout it switches to.
inline constexpr LocalText KeyToCyrillic{"РУ", "РУ"};
inline constexpr LocalText KeyToLatin{"EN", "EN"};
inline constexpr LocalText KeyboardEmpty{"Type with the keys below", "Печатайте клавишами ниже"};

}  // namespace fl::text

namespace fl::keyboard {

// The letter rows of the two layouts, top to bottom; the digits row sits above them both.
inline constexpr std::string_view kDigits = "1234567890";
inline constexpr std::array<std::string_view, 3> kLatinRows = {"qwertyuiop", "asdfghjkl", "zxcvbnm.-"};
inline constexpr std::array<std::string_view, 3> kCyrillicRows = {"йцукенгшщзх", "фывапролджэ", "ячсмитьбю.-"};
// The keypad of amounts: three rows of digits, then the decimal key, nought and backspace.
inline constexpr std::array<std::string_view, 3> kPadRows = {"123", "456", "789"};

}  // namespace fl::keyboard
