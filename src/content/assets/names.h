#pragma once
// Names of the assets that scenes pick up in a set, in the order the game uses them.
#include <array>
#include <string_view>

namespace fl::assets {

using namespace std::string_view_literals;

inline constexpr std::array kFootstepSounds = {"Footstep1"sv, "Footstep2"sv, "Footstep3"sv, "Footstep4"sv};
inline constexpr std::array kStreamMusic = {"StreamMusic1"sv, "StreamMusic2"sv, "StreamMusic3"sv};

struct SongEntry {
  std::string_view sound;
  std::string_view cover;
};
inline constexpr std::array kSongs = {
    SongEntry{"Song1"sv, "CoverSong1"sv},   SongEntry{"Song2"sv, "CoverSong2"sv},
    SongEntry{"Song3"sv, "CoverSong3"sv},   SongEntry{"Song4"sv, "CoverSong4"sv},
    SongEntry{"Song5"sv, "CoverSong5"sv},   SongEntry{"Song6"sv, "CoverSong6"sv},
    SongEntry{"Song7"sv, "CoverSong7"sv},   SongEntry{"Song8"sv, "CoverSong8"sv},
    SongEntry{"Song9"sv, "CoverSong9"sv},   SongEntry{"Song10"sv, "CoverSong10"sv},
    SongEntry{"Song11"sv, "CoverSong11"sv}, SongEntry{"Song12"sv, "CoverSong12"sv},
};

// Hunger, toilet, sleep, shower.
inline constexpr std::array kNeedIcons = {"NeedHunger"sv, "NeedToilet"sv, "NeedSleep"sv, "NeedShower"sv};
// Index 0 good, 1 middling, 2 bad.
inline constexpr std::array kMoodFaces = {"MoodGood"sv, "MoodMiddling"sv, "MoodBad"sv};

// The stream smiley pool; the first two are the beginner pool, so they differ the most.
inline constexpr std::array kSmileys = {
    "SmileyHappy"sv, "SmileyAngry"sv, "SmileyCool"sv,  "SmileyLove"sv,   "SmileySurprised"sv,
    "SmileySad"sv,   "SmileyWink"sv,  "SmileyLaugh"sv, "SmileyTongue"sv, "SmileySleepy"sv,
};

// Slot symbols by their index on the reels, 0 to 6 (6 pays the most).
inline constexpr std::array kSlotSymbols = {"SlotCherry"sv, "SlotPlum"sv,   "SlotLemon"sv, "SlotDiamond"sv,
                                            "SlotBell"sv,   "SlotOrange"sv, "SlotSeven"sv};

inline constexpr std::array kWallpapers = {"Wallpaper1"sv, "Wallpaper2"sv, "Wallpaper3"sv, "Wallpaper4"sv,
                                           "Wallpaper5"sv};

// One per clip category of the short-clip app, named "ClipCategory" + the category.
inline constexpr std::array kClipCategories = {
    "ClipCategoryDance"sv,   "ClipCategoryCooking"sv,  "ClipCategoryJoke"sv,
    "ClipCategoryAnimals"sv, "ClipCategoryEduction"sv, "ClipCategoryMonetization"sv,
};
// The short-clip app's tapping circle and the ring it fills up to.
inline constexpr std::string_view kClipTapCircle = "ClipTapCircle"sv;
inline constexpr std::string_view kClipTapRing = "ClipTapRing"sv;

// The heads-up display's buttons.
inline constexpr std::string_view kPhoneButtonIcon = "IconPhone"sv;
inline constexpr std::string_view kToolsButtonIcon = "IconTools"sv;
inline constexpr std::string_view kPauseButtonIcon = "IconPause"sv;
// The tool wheel's choices in its order: hand, phone, broom, roller.
inline constexpr std::array kToolIcons = {"IconHand"sv, kPhoneButtonIcon, "IconBroom"sv, "IconRoller"sv};

inline constexpr std::array kGameCovers = {"GameCover1"sv, "GameCover2"sv, "GameCover3"sv,
                                           "GameCover4"sv, "GameCover5"sv, "GameCover6"sv};
inline constexpr std::array kRivalAvatars = {"RivalAvatar1"sv, "RivalAvatar2"sv, "RivalAvatar3"sv, "RivalAvatar4"sv};

}  // namespace fl::assets
