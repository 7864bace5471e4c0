// The catalogue: the names the scenes ask for exist, lists are sorted, unknown names fail softly.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/assets/assets.h"
#include "content/foods.h"
#include "content/song_strings.h"

namespace fl::assets {
namespace {

// Checks the asset catalogue against the tables of names that the game's content uses, and checks
// what each lookup returns for a name it does not have. The membership tests go through a binary
// search, which gives right answers only on sorted lists, so they lean on the sorting test.
// Failures print the name concerned, since most checks run in loops over whole tables.
bool Has(const std::vector<std::string>& names, std::string_view n) {
  return std::binary_search(names.begin(), names.end(), n);
}

TEST(Catalog, ListsAreSortedAndUnique) {
  for (const auto* list : {&SoundNames(), &SpriteNames(), &TextureNames()}) {
    EXPECT_FALSE(list->empty());
    EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
    // In a sorted list equal names stand side by side, so finding no equal neighbours proves that
    // there are no duplicates.
    EXPECT_EQ(std::adjacent_find(list->begin(), list->end()), list->end());
  }
}

TEST(Catalog, HoldsEverySetTheScenesUse) {
  const auto& sounds = SoundNames();
  const auto& sprites = SpriteNames();
  for (const auto n : kFootstepSounds) EXPECT_TRUE(Has(sounds, n)) << n;
  for (const auto n : kStreamMusic) EXPECT_TRUE(Has(sounds, n)) << n;
  for (const SongEntry& s : kSongs) {
    EXPECT_TRUE(Has(sounds, s.sound)) << s.sound;
    EXPECT_TRUE(Has(sprites, s.cover)) << s.cover;
  }
  for (const FoodRow& f : kFoodTable) EXPECT_TRUE(Has(sprites, f.sprite)) << f.sprite;
  for (const auto n : kNeedIcons) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kMoodFaces) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kSmileys) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kSlotSymbols) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kWallpapers) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kClipCategories) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : {kClipTapCircle, kClipTapRing}) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kGameCovers) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kRivalAvatars) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : kToolIcons) EXPECT_TRUE(Has(sprites, n)) << n;
  for (const auto n : {kPhoneButtonIcon, kToolsButtonIcon, kPauseButtonIcon}) EXPECT_TRUE(Has(sprites, n)) << n;
  // The loops above would pass on empty tables, so the sizes are checked as well. Some tables may
  // grow past a minimum, while the slot symbols and foods must keep their exact number.
  EXPECT_GE(kSmileys.size(), 8u);
  EXPECT_GE(kWallpapers.size(), 4u);
  EXPECT_EQ(kSlotSymbols.size(), 7u);
  EXPECT_EQ(kFoodTable.size(), 10u);
  EXPECT_GE(kSongs.size(), 12u);
}

TEST(Catalog, UnknownNamesGiveNothing) {
  int16_t out[4] = {};
  EXPECT_EQ(Sound("NoSuchSound"), nullptr);
  EXPECT_EQ(Sprite("NoSuchSprite"), nullptr);
  EXPECT_EQ(Texture("NoSuchTexture"), nullptr);
  EXPECT_EQ(Sprite("Floor"), nullptr) << "textures and sprites are apart";
  EXPECT_FALSE(SpriteSize("NoSuchSprite").has_value());
  EXPECT_FALSE(TextureSize("NoSuchTexture").has_value());
  EXPECT_FALSE(SpriteSize("Floor").has_value());
  EXPECT_FALSE(Info("NoSuchSound").has_value());
  EXPECT_EQ(SoundLength("NoSuchSound"), 0u);
  // The range and the buffer are good here, so only the name can cause the refusal. The next line
  // turns this round: a known song with no buffer.
  EXPECT_FALSE(RenderSound("NoSuchSound", 0, 4, out));
  EXPECT_FALSE(RenderSound("Song1", 0, 4, nullptr));
}

// The player lists every song by its title and band: none may be blank or share another's title,
// and a band keeps its name in either language.
TEST(Catalog, EverySongHasItsOwnTitleAndABand) {
  std::set<std::string_view> titles;
  for (const text::SongText& song : text::kSongTexts) {
    for (const LocalText& t : {song.title, song.artist}) {
      EXPECT_FALSE(t.en.empty());
      EXPECT_FALSE(t.ru.empty()) << t.en;
    }
    EXPECT_EQ(song.artist.en, song.artist.ru);
    EXPECT_TRUE(titles.insert(song.title.en).second) << song.title.en;
    // One set holds the titles of both languages. A Russian title already present is accepted only
    // if it equals the English title of the same song, so a clash with another song fails in
    // either language.
    EXPECT_TRUE(titles.insert(song.title.ru).second || song.title.ru == song.title.en) << song.title.ru;
  }
}

TEST(Catalog, CachedAssetsKeepTheirAddressUntilCleared) {
  const ImageData* a = Sprite("Heart");
  // Compares addresses, not pictures: an equal image made anew elsewhere would fail.
  EXPECT_EQ(Sprite("Heart"), a);
  const SoundData* s = Sound("Jump");
  EXPECT_EQ(Sound("Jump"), s);
}

}  // namespace
}  // namespace fl::assets
