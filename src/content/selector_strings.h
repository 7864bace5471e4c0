#pragma once
// The tool wheel's and the colour picker's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText Tools{"Tools", "Инструменты"};
inline constexpr LocalText ToolHand{"Hand", "Рука"};
inline constexpr LocalText ToolPhone{"Phone", "Телефон"};
inline constexpr LocalText ToolBroom{"Broom", "Метла"};
inline constexpr LocalText ToolRoller{"Roller", "Валик"};
inline constexpr LocalText ChooseColour{"Choose a colour · 5 $ a wall", "Выберите цвет · 5 $ за стену"};

}  // namespace fl::text
