#pragma once
// The rival streamer teams a partner can challenge, weakest first: the name of each is its
// page's object name and the key of its defeat; the subscribers are what an attack needs.
#include <array>
#include <string_view>

namespace fl {

struct RivalTeam {
  std::string_view name;
  size_t avatar;  // index into assets::kRivalAvatars
  int subs;
};

inline constexpr std::array<RivalTeam, 4> kRivalTeams = {{
    {"NeonFoxes", 0, 600},
    {"Tornvask", 1, 1500},
    {"PixelPirates", 2, 3000},
    {"KLDX", 3, 6000},
}};

}  // namespace fl
