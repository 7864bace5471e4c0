#pragma once
// The games on the store's shelf, cheapest first. Each is also a stream category: the category
// tile is named after its game and opens once the game is bought. The prices grow with the
// computer they need, so a player first earns a better computer from the free categories.
#include <array>
#include <string_view>

namespace fl {

struct StoreGame {
  std::string_view name;  // the game's name, its owned key and its category tile's name
  size_t cover;           // index into assets::kGameCovers
  float price;
  int desktopLevel;
};

inline constexpr std::array<StoreGame, 6> kStoreGames = {{
    {"PixelKnights", 2, 60, 1},
    {"TurboDrift", 0, 150, 1},
    {"CastleSiege", 5, 320, 2},
    {"StarHarbor", 1, 600, 2},
    {"NightShift", 3, 1100, 3},
    {"TitanArena", 4, 2000, 3},
}};

}  // namespace fl
