#pragma once
// The stream categories of the platform, in the order of their tiles: three free ones, then one
// per store game, named after it. Each rates views, subscribers, reputation and revenue with a
// state (how well it pays, 1 to 3) and a tier (how big, 1 to 3); the later ones need a higher
// player level and pay more.
#include <array>
#include <string_view>

#include "content/dadav_games.h"
#include "content/darezido_strings.h"

namespace fl {

struct StreamCategory {
  std::string_view name;  // the tile's object name; a game's name for a game's category
  LocalText title;
  bool needsGame;
  int level;
  std::array<int, 4> states;  // views, subscribers, reputation, revenue
  std::array<int, 4> tiers;
};

inline constexpr std::array<StreamCategory, 9> kStreamCategories = {{
    {"JustChatting", text::CategoryJustChatting, false, 0, {1, 1, 2, 1}, {1, 1, 2, 1}},
    {"ArtCorner", text::CategoryArtCorner, false, 1, {2, 1, 2, 1}, {1, 2, 3, 1}},
    {"KitchenLive", text::CategoryKitchenLive, false, 2, {1, 2, 3, 2}, {2, 1, 2, 2}},
    {kStoreGames[0].name, {kStoreGames[0].name, kStoreGames[0].name}, true, 0, {2, 2, 3, 1}, {1, 1, 2, 2}},
    {kStoreGames[1].name, {kStoreGames[1].name, kStoreGames[1].name}, true, 1, {3, 1, 3, 2}, {2, 2, 2, 1}},
    {kStoreGames[2].name, {kStoreGames[2].name, kStoreGames[2].name}, true, 2, {2, 3, 3, 2}, {2, 2, 2, 2}},
    {kStoreGames[3].name, {kStoreGames[3].name, kStoreGames[3].name}, true, 3, {3, 2, 3, 2}, {3, 2, 3, 3}},
    {kStoreGames[4].name, {kStoreGames[4].name, kStoreGames[4].name}, true, 4, {3, 3, 3, 3}, {3, 3, 3, 2}},
    {kStoreGames[5].name, {kStoreGames[5].name, kStoreGames[5].name}, true, 5, {3, 3, 3, 3}, {3, 3, 3, 3}},
}};

}  // namespace fl
