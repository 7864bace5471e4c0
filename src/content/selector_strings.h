#pragma once
// The tool wheel's and the colour picker's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText Tools{"Tools", "Инструменты"};
inline constexpr LocalText ToolHand{"Hand", "Рука"};
inline constexpr LocalText ToolPhone{"Phone", "Телефон"};
inline constexpr LocalText ToolBroom{"Broom", "Метла"};
inline constexpr LocalText ToolRoller{"Roller", "Валик"};
// The price of a coat goes into the blank.
inline constexpr LocalText ChooseColour{"Choose a colour · {} a wall", "Выберите цвет · {} за стену"};

}  // namespace fl::text
