#pragma once
// The fridge screen's and the market app's texts, English and Russian side by side. Prices and
// counts go into the blanks "{}" from where the game keeps them.
#include <string_view>

#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText FridgeTitle{"Fridge", "Холодильник"};
inline constexpr LocalText FridgeHint{"Tap a food to eat it", "Нажмите на еду, чтобы съесть её"};
inline constexpr LocalText FridgeUpgrade{"Bigger fridge", "Холодильник побольше"};
// The upgrade's price in dollars.
inline constexpr LocalText FridgeUpgradePrice{"{}", "{}"};
inline constexpr LocalText FridgeLevelCaption{"Size", "Размер"};
inline constexpr LocalText FridgeClose{"Close", "Закрыть"};
inline constexpr LocalText MarketHint{"Delivered straight into your fridge", "Доставка прямо в ваш холодильник"};
// A food's price in dollars on its buy button.
inline constexpr LocalText MarketPrice{"Buy · {}", "Купить · {}"};

}  // namespace fl::text
