#pragma once
// The short-clip app on the phone: the account with its followers, the choice of a category and
// the publishing of a clip once the tapping minigame is done. Every 30 seconds of game time the
// account gains a few followers for each clip it has published.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/world.h"
#include "settings/language_manager.h"

namespace fl {

class AudioClip;
class Label;
class ZoraRezarUnits;

// What a clip of one category brings. Every range includes both ends.
struct ZoraRezarCategory {
  std::string_view name;  // as stored, and the name of the category's list item template
  int viewsLow, viewsHigh;
  // The views are the two draws multiplied; the followers are a third draw from this range.
  int timesLow, timesHigh;
  bool followers;
  float moneyLow, moneyHigh;  // both 0: the clip pays nothing
  int exp;
};

inline constexpr std::array<ZoraRezarCategory, 6> kZoraRezarCategories = {{
    {"Dance", 6000, 14999, 2, 4, true, 0.35f, 0.75f, 1},
    {"Cooking", 1000, 2999, 10, 19, true, 0, 0, 1},
    {"Animals", 10000, 19999, 5, 9, true, 0.35f, 0.75f, 3},
    {"Joke", 15000, 29999, 1, 2, true, 0.35f, 0.75f, 1},
    {"Eduction", 100, 599, 25, 59, true, 0, 0, 3},
    {"Monetization", 1000, 4999, 5, 24, false, 1.1f, 3.5f, 0},
}};

// The category of that exact name, or nullptr.
const ZoraRezarCategory* FindZoraRezarCategory(std::string_view name);

class ZoraRezar : public Component, public LanguageListener {
 public:
  SceneObject* EmptyScreen = nullptr;
  Label* followersText = nullptr;
  int followers = 0;
  SceneObject* CreatingProcessScreen = nullptr;
  std::string creatingName;  // kept for the scene; the category being made is in the store
  SceneObject* CreateContentScreen = nullptr;
  ZoraRezarUnits* unit = nullptr;
  AudioClip* publishClip = nullptr;

  static constexpr float kTickSeconds = 30;  // game time
  static constexpr int kMostFollowersPerClip = 3;

  void Start() override;
  // The count reads the way the new language writes numbers.
  void OnLanguageChanged() override { ShowFollowers(); }

  void CreateContentOpen();
  void CreateContent(std::string _name);
  void Create();
  void AddFollowers(int _value);
  Routine Tick();

 private:
  void ShowFollowers() const;
};

}  // namespace fl
