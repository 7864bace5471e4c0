// The short-clip app in the game scene: on the phone's clips screen the account with its
// followers, the list of clips, the category choice and the tapping minigame; the account and
// its list live on objects of their own that stay active while the phone is put away, so the
// followers keep coming.
#include <string>

#include "careers/careers_module.h"
#include "careers/zorarezar/zorarezar.h"
#include "careers/zorarezar/zorarezar_clicker.h"
#include "careers/zorarezar/zorarezar_units.h"
#include "content/assets/names.h"
#include "content/phone_strings.h"
#include "content/zorarezar_strings.h"
#include "kit/builder.h"
#include "kit/looks/phone_look.h"
#include "kit/scene_parts.h"
#include "kit/timed_task.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/vertical_layout.h"

namespace fl {
namespace {

constexpr Color kClipsAccent = Color::FromBytes(17, 118, 109);
constexpr Color kClipsFilming = Color::FromBytes(12, 36, 44);
constexpr Color kClipsQuiet = Color::FromBytes(226, 229, 238);
constexpr Color kClipsWhite{1, 1, 1, 1};
constexpr float kClipsWidth = 436;
constexpr float kClipsItemHeight = 100;
// Together with the bottom inset this fixes the list's rectangle: it starts 152 below the top of
// the screen and its height is the screen's less 152 + 112 = 264. The empty notice uses the same
// two numbers, so both move together when the card or the button changes size.
constexpr float kClipsListTop = 152;     // below the account card
constexpr float kClipsListBottom = 112;  // above the new-clip button
// How fast the circle shrinks, in fills per second of game time: twelve taps in a row at 30
// frames a second or more still fill it, and a player who pauses loses a tap's worth in under
// two seconds.
constexpr float kClipsShrinkPerSecond = 0.05f;

// How each category reads on its tile and its list item.
struct ZoraRezarLook {
  // This is a key, not a caption: it names the list item template, ends the sprite's name and is
  // the value a tile hands to CreateContent. Players read the title instead.
  std::string_view name;
  const LocalText* title;
};
// Keep the spelling of the names, "Eduction" included. A stored clip finds its template by this
// string, so after a rename the clips saved under the old name would be left out of the list. The
// order here is the order of the tiles, read left to right and then down.
constexpr ZoraRezarLook kZoraRezarLooks[] = {
    {"Dance", &text::ClipsDance}, {"Cooking", &text::ClipsCooking},    {"Animals", &text::ClipsAnimals},
    {"Joke", &text::ClipsJoke},   {"Eduction", &text::ClipsEducation}, {"Monetization", &text::ClipsMonetization},
};

std::string ZoraRezarSprite(std::string_view category) { return "ClipCategory" + std::string(category); }

// A clip's list item: the views first (the label the list writes), then the category.
SceneObject& ZoraRezarItem(SceneObject& parent, const ZoraRezarLook& look) {
  Ui item = Ui(parent).Child(std::string(look.name)).Size(0, kClipsItemHeight).Box(phone::kCard).Passive();
  // ZoraRezarShowViews writes to the first label it finds under the item, so this child has to
  // come before the caption and the name. A label placed ahead of it would get the number in its
  // stead.
  item.Child("Views").Anchor(1, 0.5f).At(-16, 12).Size(124, 40).Words("0", style::kButton.Right().In(phone::kAppText));
  item.Child("ViewsCaption")
      .Anchor(1, 0.5f)
      .At(-16, -22)
      .Size(124, 28)
      .Text(text::ClipsViews, style::kSmall.Right().In(phone::kAppTextDim));
  item.Child("Icon").Anchor(0, 0.5f).At(12, 0).Size(76, 76).Icon(ZoraRezarSprite(look.name));
  item.Child("Name").Anchor(0, 0.5f).At(98, 0).Size(166, 40).Text(*look.title,
                                                                  style::kLabel.Bold().Left().In(phone::kAppText));
  return item.object();
}

// One list item template per category, named as the category is stored.
void RegisterZoraRezarTemplates() {
  for (const ZoraRezarLook& look : kZoraRezarLooks) {
    // The lambda holds a reference to the table's entry, not to a loop copy. The table lives as
    // long as the program, so the template can be built at any later time; a table local to this
    // function would leave the reference dangling.
    RegisterTemplate(std::string(look.name),
                     [&look](SceneObject& parent) -> SceneObject& { return ZoraRezarItem(parent, look); });
  }
}

void BuildZoraRezarAccount(Ui content, ZoraRezar& zora) {
  Ui card = content.Child("ClipsAccount").Anchor(0.5f, 1).At(0, -16).Size(kClipsWidth, 120).Box(phone::kCard);
  card.Child("Avatar").Anchor(0, 0.5f).At(18, 0).Size(84, 84).Icon("AppClips");
  zora.followersText = &card.Child("ClipsFollowersText")
                            .Anchor(0, 0.5f)
                            .At(120, 14)
                            .Size(296, 56)
                            .Words("", style::kTitleSmall.Left().In(phone::kAppText))
                            .label();
  card.Child("Caption").Anchor(0, 0.5f).At(120, -32).Size(296, 30).Text(text::ClipsFollowers,
                                                                        style::kCaption.Left().In(phone::kAppTextDim));
}

// Builds the scrolling list and the notice shown in its place, then hands both to the units. The
// rows themselves come later, from ZoraRezarUnits::MakeItem.
void BuildZoraRezarList(Ui content, ZoraRezarUnits& units) {
  Ui view = content.Child("ClipList")
                .Anchors({0, 0}, {1, 1})
                .Pivot(0.5f, 1)
                .At(0, -kClipsListTop)
                .Size(0, -(kClipsListTop + kClipsListBottom))
                .Box(palette::kClear);
  Ui list = view.Child("ClipContent").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 0);
  list.Add<VerticalLayout>([](VerticalLayout& l) {
    l.spacing = 10;
    l.padding = {16, 16, 4, 12};
  });
  units.scroll = &view.Add<ScrollRect>([&](ScrollRect& s) { s.content = &list.object(); });
  // Cuts off the rows that scroll past the view's edges, which would otherwise run over the
  // account card and the new-clip button.
  view.Add<RectMask>();
  Ui empty = content.Child("ClipsEmpty")
                 .Anchors({0, 0}, {1, 1})
                 .Pivot(0.5f, 1)
                 .At(0, -kClipsListTop)
                 .Size(0, -(kClipsListTop + kClipsListBottom));
  empty.Child("Text").Stretch(24).Text(text::ClipsEmpty, style::kButton.Regular().In(phone::kAppTextDim));
  // MakeItem gives up without this parent, so the units could neither load nor add a clip if it
  // were not set.
  units.contentParent = &list.object();
  units.EmptyScreen = &empty.object();
}

Ui ZoraRezarWideButton(Ui parent, const char* name, const LocalText& caption, const Color& color, const Color& ink) {
  return parent.Child(name)
      .Anchor(0.5f, 0)
      .At(0, 18)
      .Size(kClipsWidth, 80)
      .Button(color)
      .Caption(caption, style::kButton.In(ink));
}

// Lays the categories out as a grid of two columns over the whole app screen. A tile both chooses
// the category and carries its name to the account, so a new entry in the table needs no wiring
// here, just room for its tile above the cancel button.
void BuildZoraRezarCategories(Ui content, ZoraRezar& zora) {
  Ui screen = content.Child("ClipsCategories").Stretch().Box(phone::kApp);
  screen.Child("Title")
      .Anchor(0.5f, 1)
      .At(0, -20)
      .Size(kClipsWidth, 50)
      .Text(text::ClipsChooseCategory, style::kButtonLarge.In(phone::kAppText));
  constexpr float kTileWidth = 206;
  constexpr float kTileHeight = 170;
  int index = 0;
  for (const ZoraRezarLook& look : kZoraRezarLooks) {
    // Even indexes go left and odd ones right, at -115 and +115. With tiles 206 wide the columns
    // end at -218 and +218, which is exactly kClipsWidth, with a gap of 24 between them.
    const float x = (index % 2 == 0 ? -1.0f : 1.0f) * (kTileWidth / 2 + 12);
    // The integer division gives both tiles of a pair the same row: indexes 0 and 1 sit at -86, 2
    // and 3 at -272, 4 and 5 at -458.
    const float y = -86 - (kTileHeight + 16) * static_cast<float>(index / 2);
    Ui tile = screen.Child("ClipsTile" + std::string(look.name))
                  .Anchor(0.5f, 1)
                  .At(x, y)
                  .Size(kTileWidth, kTileHeight)
                  .Button(phone::kCard);
    tile.Child("Icon").Anchor(0.5f, 1).At(0, -14).Size(100, 100).Icon(ZoraRezarSprite(look.name));
    tile.Child("Name")
        .Anchor(0.5f, 0)
        .At(0, 10)
        .Size(kTileWidth - 16, 40)
        .Text(*look.title, style::kBody.Bold().In(phone::kAppText));
    // The argument is bound now, as a string of its own, so the tile does not depend on the loop
    // variable when it is pressed.
    tile.Calls(zora, &ZoraRezar::CreateContent, Value(std::string(look.name)));
    ++index;
  }
  // Both cancel buttons and the new-clip button call CreateContentOpen, so a change to that method
  // is felt in all three places.
  ZoraRezarWideButton(screen, "ClipsCancel", text::Cancel, kClipsQuiet, phone::kAppText)
      .Calls(zora, &ZoraRezar::CreateContentOpen);
  screen.Active(false);
  zora.CreateContentScreen = &screen.object();
}

// Builds the tapping screen and puts the clicker on the screen's own object. Hiding the screen
// therefore disables the clicker and its keys, and showing it again starts the circle from empty.
void BuildZoraRezarFilming(Ui content, ZoraRezar& zora) {
  Ui screen = content.Child("ClipsFilming").Stretch().Box(kClipsFilming);
  screen.Child("Title")
      .Anchor(0.5f, 1)
      .At(0, -24)
      .Size(kClipsWidth, 54)
      .Text(text::ClipsTapTitle, style::kSubheading.In(kClipsWhite));
  screen.Child("Hint")
      .Anchor(0.5f, 1)
      .At(0, -80)
      .Size(kClipsWidth, 60)
      .Text(text::ClipsTapHint, style::kCaption.In(palette::kTextDim));
  Ui tap = screen.Child("ClipsTapArea").Anchor(0.5f, 0.5f).At(0, 4).Size(380, 380).Box(palette::kClear);
  tap.Add<Button>();
  tap.Child("Ring").Stretch().Icon(assets::kClipTapRing);
  Ui circle = tap.Child("BlueCircle").Stretch().Icon(assets::kClipTapCircle);
  tap.Child("TapLabel").Anchor(0.5f, 0.5f).Size(240, 90).Text(text::ClipsTap, style::kDisplay.In(kClipsWhite));
  screen.Add<TimedTask>();
  // The circle is scaled from 0 upward inside the ring, and both stretch over the same tap area,
  // so a scale of 1 is where the circle reaches its full size and the clicker calls the account.
  ZoraRezarClicker& clicker = screen.Add<ZoraRezarClicker>([&](ZoraRezarClicker& c) {
    c.ts = &zora;
    c.BlueCircle = &circle.object();
    // A tap adds 0.085, so a pause of 1.7 seconds loses one tap. Twelve taps add 1.02; given one
    // per frame at 30 frames a second they lose about 0.018 on the way and still pass 1. Change
    // this and kTapFill together.
    c.DiScaleSpeed = kClipsShrinkPerSecond;
    c.tapClip = AudioClip::FindByName("MouseClick");
  });
  // The pointer reaches Click through this button; the keys reach the same method through the
  // clicker's own input actions.
  tap.Calls(clicker, &ZoraRezarClicker::Click);
  ZoraRezarWideButton(screen, "ClipsFilmingCancel", text::Cancel, kClipsQuiet, phone::kAppText)
      .Calls(zora, &ZoraRezar::CreateContentOpen);
  screen.Active(false);
  zora.CreatingProcessScreen = &screen.object();
}

void BuildClips(SceneParts& parts) {
  RegisterZoraRezarTemplates();
  World& world = parts.world();
  // The units and the account are created before the phone screen is looked up, on objects outside
  // it, so they exist even when the function returns early below.
  ZoraRezarUnits& units = world.CreateObject("ZoraRezarUnits").AddComponent<ZoraRezarUnits>();
  ZoraRezar& zora = world.CreateObject("ZoraRezar").AddComponent<ZoraRezar>([&](ZoraRezar& z) {
    z.unit = &units;
    z.publishClip = AudioClip::FindByName("StreamComplete");
  });
  SceneObject* app = parts.Get(key::kClipsApp);
  // Without the app screen the units have no parent for their items. Loading and adding then both
  // stop before Store, so the saved list stays as it was.
  if (!app) return;
  Ui content(*app);
  BuildZoraRezarAccount(content, zora);
  BuildZoraRezarList(content, units);
  ZoraRezarWideButton(content, "ClipsNewButton", text::ClipsNew, kClipsAccent, kClipsWhite)
      .Calls(zora, &ZoraRezar::CreateContentOpen);
  // These two screens stretch over the whole content, so they are built after the account, the
  // list and the button in order to lie on top of them.
  BuildZoraRezarCategories(content, zora);
  BuildZoraRezarFilming(content, zora);
  // This has to follow BuildZoraRezarList, which is what sets the units' EmptyScreen; any earlier
  // and the account would get a null pointer.
  zora.EmptyScreen = units.EmptyScreen;
}

}  // namespace

const ScenePart kClipsPart{"clips", BuildClips, nullptr};

}  // namespace fl
