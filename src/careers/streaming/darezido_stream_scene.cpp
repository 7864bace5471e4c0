// The category tiles and the stream screen: the running totals, the card counter, the card
// between its green and red sides with the required smileys over it, the verdict mark and the
// chat, the start overlay, the rules panel and the finish screen with its totals.
#include "careers/streaming/darezido_stream_scene.h"

#include <string>

#include "careers/darezido/darezido_categories.h"
#include "careers/darezido/darezido_category_list.h"
#include "careers/darezido/darezido_comments.h"
#include "careers/darezido/darezido_live_music.h"
#include "careers/darezido/darezido_palette.h"
#include "careers/darezido/darezido_total.h"
#include "careers/streaming/card_pointer.h"
#include "careers/streaming/card_selected.h"
#include "careers/streaming/card_ui_animation.h"
#include "careers/streaming/darezido_streaming_process.h"
#include "content/assets/names.h"
#include "content/darezido_comments_strings.h"
#include "content/darezido_strings.h"
#include "kit/text_styles.h"
#include "kit/timed_task.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace fl::careers {
namespace {

constexpr Color kStreamGreen = Color::FromBytes(40, 150, 90);
constexpr Color kStreamRed = Color::FromBytes(170, 50, 60);
constexpr Color kStreamShade{0.05f, 0.04f, 0.08f, 0.82f};
constexpr Color kStreamNegative = Color::FromBytes(255, 100, 110);
constexpr float kTileWidth = 420;
constexpr float kTileHeight = 200;

// Tier colours, 0 to 3: none, bronze, silver, gold. State colours, 0 to 3: none, poor, fair, good.
const std::vector<Color> kTierColors = {Color::FromBytes(90, 90, 100), Color::FromBytes(205, 127, 50),
                                        Color::FromBytes(205, 210, 225), Color::FromBytes(255, 200, 40)};
const std::vector<Color> kStateColors = {Color::FromBytes(90, 90, 100), Color::FromBytes(225, 80, 80),
                                         Color::FromBytes(240, 180, 40), Color::FromBytes(60, 200, 110)};

// Picks a tile's picture: the cover of the store game with exactly the category's name, or else a
// smiley. The remainder keeps the smiley index inside the table when there are more categories
// than smileys.
std::string_view CategoryCover(size_t index) {
  const StreamCategory& category = kStreamCategories[index];
  for (const StoreGame& game : kStoreGames) {
    if (game.name == category.name) return assets::kGameCovers[game.cover];
  }
  return assets::kSmileys[index % assets::kSmileys.size()];
}

// One statistic's column on a tile: its name, its tier badge and its state dot.
void StatColumn(Ui tile, int column, const LocalText& caption, Image*& tier, Image*& state) {
  // Columns stand 68 apart from x 136, so column 3 spans 340 to 408 and still fits the 420 wide
  // tile.
  Ui stat = tile.Child(std::string("Stat") + std::to_string(column))
                .Anchor(0, 0)
                .Pivot(0, 0)
                .At(136 + 68 * static_cast<float>(column), 14)
                .Size(68, 84);
  stat.Child("Caption").Anchor(0.5f, 1).At(0, -8).Size(68, 28).Text(caption, style::kFine.In(kChannelInkDim));
  // Both images are returned through references, so the caller can pass a component's fields and
  // have them filled directly.
  tier = &stat.Child("Tier").Anchor(0.5f, 0).At(-14, 24).Size(30, 30).Icon("BadgeTier").Passive().image();
  state = &stat.Child("State").Anchor(0.5f, 0).At(18, 24).Size(22, 22).Icon("BadgeState").Passive().image();
}

void BuildCategoryTile(Ui grid, size_t index) {
  const StreamCategory& category = kStreamCategories[index];
  // Three tiles to a row, with the column counted from the middle one: index 4 gives column 0 and
  // row 1, placed at 0, -216.
  const float column = static_cast<float>(index % 3) - 1;
  const float row = static_cast<float>(index / 3);
  Ui tile = grid.Child(std::string(category.name))
                .Anchor(0.5f, 1)
                .Pivot(0.5f, 1)
                .At(column * (kTileWidth + 16), -row * (kTileHeight + 16))
                .Size(kTileWidth, kTileHeight)
                .Button(kChannelPanel);
  tile.Child("Cover").Anchor(0, 1).Pivot(0, 1).At(16, -16).Size(110, 110).Icon(CategoryCover(index)).Passive();
  tile.Child("Title").Anchor(0, 1).Pivot(0, 1).At(140, -14).Size(270, 40).Text(
      category.title, style::kBody.Bold().Left().In(kChannelInk));
  // Left empty here; the label is handed to the tile's component as requireText.
  Label& require = tile.Child("RequireLevel")
                       .Anchor(0, 1)
                       .Pivot(0, 1)
                       .At(140, -54)
                       .Size(270, 30)
                       .Words("", style::kSmall.Left().In(kChannelInkDim))
                       .label();
  // The data goes in through the callback, while the images are filled in afterwards through the
  // returned reference, since StatColumn has yet to make them. Entries 0 to 3 of states and tiers
  // are views, subscribers, reputation and revenue, in that order in both tables.
  DarEzidoCategories& c = tile.Add<DarEzidoCategories>([&](DarEzidoCategories& t) {
    t.RequireLevel = category.level;
    t.requireText = &require;
    t.viewState = category.states[0];
    t.subState = category.states[1];
    t.repState = category.states[2];
    t.revenueState = category.states[3];
    t.viewTier = category.tiers[0];
    t.subsTier = category.tiers[1];
    t.repTier = category.tiers[2];
    t.revenueTier = category.tiers[3];
    t.colors = kTierColors;
    t.stateColors = kStateColors;
  });
  // The column numbers follow the same order as the states and tiers above; a new order has to be
  // made in both places.
  StatColumn(tile, 0, text::CategoryStatViews, c.viewTierImg, c.viewImg);
  StatColumn(tile, 1, text::CategoryStatSubs, c.subsTierImg, c.subsImg);
  StatColumn(tile, 2, text::CategoryStatRep, c.repTierImg, c.repImg);
  StatColumn(tile, 3, text::CategoryStatRevenue, c.revenueTierImg, c.revenueImg);
  // The overlays let the pointer through: a press on a closed tile still says why.
  Ui lock = tile.Child("Lock").Stretch().Box(kStreamShade).Passive();
  lock.Child("Icon").Anchor(0.5f, 0.5f).At(0, 16).Size(80, 80).Icon("Lock").Passive();
  // The lock starts hidden and is reached through the component's Lock pointer.
  lock.Active(false);
  c.Lock = &lock.object();
  // Only a category that needs a game gets this overlay, and unlike the lock it is left active.
  // For the others DAdavBlock is not set here, so code that uses it must allow for that.
  if (category.needsGame) {
    Ui block = tile.Child("DAdavBlock").Stretch().Box(kStreamShade).Passive();
    block.Child("Caption").Anchor(0.5f, 0).At(0, 30).Size(380, 40).Text(text::CategoryNeedsGame,
                                                                        style::kLabel.Bold().In(kChannelInk));
    c.DAdavBlock = &block.object();
  }
  // The method is named by a string, which the compiler cannot check against the component:
  // renaming StartStream there means changing it here too.
  tile.Calls(tile.object(), "StartStream");
}

// Copies a text table of any container type into a vector of strings the component can own.
std::vector<std::string> Lines(const auto& table) { return {table.begin(), table.end()}; }

// Makes one cell of the stats bar and returns its value label, which starts at 0. Each cell takes
// a quarter of the bar's width through its anchors, so column 2 runs from 0.5 to 0.75 whatever the
// width of the screen.
Label& StatLabel(Ui bar, const char* name, int column, const LocalText& caption) {
  Ui cell = bar.Child(name)
                .Anchors({0.25f * static_cast<float>(column), 0}, {0.25f * static_cast<float>(column + 1), 1})
                .Size(0, 0);
  cell.Child("Caption").Anchor(0.5f, 1).At(0, -12).Size(300, 30).Text(caption, style::kCaption.In(kChannelInkDim));
  return cell.Child("Value").Anchor(0.5f, 0).At(0, 8).Size(300, 44).Words("0", style::kHeading.In(kChannelInk)).label();
}

// Makes one side of the card area, which works in two ways: a press calls MoveCard with the side's
// name, and the pointer resting on it makes the card lean by the given offset. The name must be
// spelled as CardSelected compares it, because MoveCard takes anything other than Green as red.
// The sign of lean should match that of x, or the card would lean away from the zone.
Ui SideZone(Ui area, const char* name, float x, const Color& color, const LocalText& caption, SceneObject& cards,
            CardSelected& card, const char* side, float lean) {
  Ui zone = area.Child(name)
                .Anchor(0.5f, 0.5f)
                .At(x, -20)
                .Size(340, 420)
                .Button(color, Feedback::SoundOnly)
                .Calls(cards, "MoveCard", Value(std::string(side)));
  zone.Child("Caption").Anchor(0.5f, 0).At(0, 40).Size(320, 40).Text(caption, style::kBodyLarge.Bold().In(kChannelInk));
  zone.Add<CardSideZone>([&](CardSideZone& z) {
    z.card = &card;
    z.offset = lean;
  });
  return zone;
}

// Builds the card, its two sides, the required smileys, the verdict mark and the chat line, and
// links them to CardSelected and to the process. CardSelected is added to the area first, because
// the side zones and the drag handler need a reference to it; its own pointers are filled in as
// the parts are made.
void BuildCardArea(Ui screen, DarEzidoStreamingProcess& process) {
  // Stretched over the screen but 170 shorter, with the pivot at the bottom, so the free strip is
  // at the top, where the stats bar and the card counter are.
  Ui area = screen.Child("CardGameScreen").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -170);
  CardSelected& card = area.Add<CardSelected>();
  SceneObject& cards = area.object();
  card.process = &process;
  card.GreenSide =
      &SideZone(area, "GreenSide", 440, kStreamGreen, text::StreamGreenSide, cards, card, "Green", 60).object();
  card.RedSide = &SideZone(area, "RedSide", -440, kStreamRed, text::StreamRedSide, cards, card, "Red", -60).object();
  // Has the same anchor and offset as the card below, so a reset puts the card exactly where it
  // was built. Its x must stay 0, since CardSelected also brings the card back from a lean or a
  // short drag to x 0.
  card.StartPosition = &area.Child("StartPosition").Anchor(0.5f, 0.5f).At(0, -20).Size(10, 10).object();
  // This is the object CardSelected moves, turns and scales; the smiley and the cover are its
  // children and go along with it.
  Ui face = area.Child("Card").Anchor(0.5f, 0.5f).At(0, -20).Size(250, 330).Button(kChannelInk, Feedback::SoundOnly);
  // Stays wired after the flip, as CardOpen returns at once when the card is face up.
  face.Calls(cards, "CardOpen");
  face.Add<CardDrag>([&](CardDrag& d) { d.card = &card; });
  process.mainImage =
      &face.Child("Smiley").Anchor(0.5f, 0.5f).Size(190, 190).Icon(assets::kSmileys[0]).Passive().image();
  // Its active state is the card's face-down flag, read by CardSelected::FaceUp, so hiding or
  // showing it elsewhere also changes which input the card takes. It is passive, so that a press
  // reaches the card's button beneath it.
  Ui cover = face.Child("CardBlocked").Stretch().Icon("CardBack").Passive();
  cover.Child("CardSpinner").Anchor(0.5f, 0.5f).Size(120, 120).Icon("Spinner").Passive().Add<CardUIAnimation>();
  cover.Child("Hint").Anchor(0.5f, 0).At(0, -30).Size(420, 30).Text(text::StreamFlipHint,
                                                                    style::kSmall.In(kChannelInkDim));
  card.cardRect = &face.object();
  card.CardBlocked = &cover.object();
  card.EnterClip = AudioClip::FindByName("CardTilt");
  card.RotateClip = AudioClip::FindByName("CardFlip");
  // Belongs to the area and not to the card, so it stays still while the card turns; CardOpen
  // hides it.
  Ui required = area.Child("RequireImageScreen").Anchor(0.5f, 1).At(0, -16).Size(620, 170).Box(kChannelPanel).Passive();
  required.Child("Caption").Anchor(0.5f, 1).At(0, -12).Size(600, 30).Text(text::StreamRemember,
                                                                          style::kCaption.Bold().In(kChannelInkDim));
  // The four slots stand at x -195, -65, 65 and 195, centred on the panel with gaps of 20, and are
  // added to the list from left to right. The smiley given here only fills the slot until another
  // is set.
  for (int i = 0; i < 4; ++i) {
    process.RequireShowImages.push_back(&required.Child("Required" + std::to_string(i))
                                             .Anchor(0.5f, 0)
                                             .At(-195 + 130 * static_cast<float>(i), 10)
                                             .Size(110, 110)
                                             .Icon(assets::kSmileys[0])
                                             .Passive()
                                             .image());
  }
  card.RequireImageScreen = &required.object();
  // Two bare markers for the places of the verdict mark, one towards each side. The mark itself is
  // built on the green one.
  process.GreenMarkPos = &area.Child("GreenMarkPos").Anchor(0.5f, 0.5f).At(250, 150).Size(10, 10).object();
  process.RedMarkPos = &area.Child("RedMarkPos").Anchor(0.5f, 0.5f).At(-250, 150).Size(10, 10).object();
  Ui mark = area.Child("Mark").Anchor(0.5f, 0.5f).At(250, 150).Size(110, 110).Icon("CheckMark").Passive();
  // At scale zero the mark is active but cannot be seen until it is scaled up.
  mark.object().SetLocalScale({0, 0, 0});
  process.Mark = &mark.image();
  process.GMark = Sprite::FindByName("CheckMark");
  process.RMark = Sprite::FindByName("CrossMark");
  Ui chat = area.Child("StreamChat").Anchor(0.5f, 0).At(0, 20).Size(900, 40);
  Label& line = chat.Words("", style::kBody.In(kChannelInkDim)).label();
  // The lines are kept apart by verdict and by language. The label they are shown in sits on the
  // same object as the component.
  process.comments = &chat.Add<DarEzidoComments>([&](DarEzidoComments& c) {
    c.SuccessCommentsEn = Lines(text::kChatRightEn);
    c.SuccessCommentsRu = Lines(text::kChatRightRu);
    c.FailsCommentsEn = Lines(text::kChatWrongEn);
    c.FailCommentsRu = Lines(text::kChatWrongRu);
    c.text = &line;
  });
  process.CardGameScreen = &area.object();
}

// A stream under way can be left: the button asks first, and keeping on is the choice at hand.
void BuildLeave(Ui screen, DarEzidoStreamingProcess& process) {
  // The process component sits on the screen object, so the three buttons below name their methods
  // on it.
  SceneObject& self = screen.object();
  process.LeaveButton = &screen.Child("LeaveStream")
                             .Anchor(0, 1)
                             .Pivot(0, 1)
                             .At(24, -126)
                             .Size(300, 60)
                             .Button(kChannelPanel)
                             .Caption(text::StreamLeave, style::kBody.Bold().In(kChannelInk))
                             .Calls(self, "AskLeave")
                             .object();
  // Unlike the tile overlays this shade is not passive, so it takes the presses meant for the
  // stream under it while the question is open.
  Ui confirm = screen.Child("LeaveConfirm").Stretch().Box(kStreamShade);
  Ui panel = confirm.Child("LeavePanel").Anchor(0.5f, 0.5f).Size(760, 320).Box(kChannelPanel);
  panel.Child("Question")
      .Anchor(0.5f, 1)
      .At(0, -90)
      .Size(700, 110)
      .Text(text::StreamLeaveQuestion, style::kButton.In(kChannelInk));
  // The two answers are 320 wide and centred at -175 and 175, which leaves a gap of 30 between
  // them.
  panel.Child("LeaveNo")
      .Anchor(0.5f, 0)
      .At(-175, 70)
      .Size(320, 80)
      .Button(kChannelAccent)
      .Caption(text::StreamLeaveNo, style::kBodyLarge.Bold().In(kChannelInk))
      .Calls(self, "KeepStreaming");
  panel.Child("LeaveYes")
      .Anchor(0.5f, 0)
      .At(175, 70)
      .Size(320, 80)
      .Button(kStreamRed)
      .Caption(text::StreamLeaveYes, style::kBodyLarge.Bold().In(kChannelInk))
      .Calls(self, "LeaveStream");
  // Stays hidden until asked for; the process gets the pointer to it.
  confirm.Active(false);
  process.LeaveConfirm = &confirm.object();
}

// Makes a titled cover over the whole screen and leaves it active. It has no way to close, so each
// caller adds its own button.
Ui Overlay(Ui screen, const char* name, const LocalText& title, const Color& shade) {
  Ui overlay = screen.Child(name).Stretch().Box(shade);
  overlay.Child("Title").Anchor(0.5f, 1).At(0, -120).Size(1100, 70).Text(title, style::kTitle.In(kChannelInk));
  return overlay;
}

// Builds the totals panel and the backdrop that fades in behind it.
void BuildFinish(Ui screen, DarEzidoStreamingProcess& process) {
  SceneObject& self = screen.object();
  Ui finish = screen.Child("FinishScreen").Stretch().Box(kStreamShade);
  Ui panel = finish.Child("TotalScreen").Anchor(0.5f, 0.5f).Size(700, 560).Box(kChannelPanel);
  panel.Child("Title").Anchor(0.5f, 1).At(0, -50).Size(660, 60).Text(text::StreamTotalsTitle,
                                                                     style::kHeading.In(kChannelInk));
  // These three arrays are read with one index, so they must keep the same order and length. The
  // last holds the addresses of the process's label pointers, which lets the loop fill them.
  const LocalText* captions[] = {&text::StreamViews, &text::StreamSubs, &text::StreamRep, &text::StreamRevenue};
  const char* names[] = {"TotalViews", "TotalSubs", "TotalRep", "TotalRevenue"};
  Label** labels[] = {&process.totalViews, &process.totalSubs, &process.totalRep, &process.totalRevenue};
  for (int i = 0; i < 4; ++i) {
    // The rows go down by 70 from -130, which puts the last at -340, above the button at the
    // bottom.
    Ui row = panel.Child(names[i]).Anchor(0.5f, 1).At(0, -130 - 70 * static_cast<float>(i)).Size(560, 60);
    row.Child("Caption").Anchor(0, 0.5f).Pivot(0, 0.5f).Size(300, 50).Text(*captions[i],
                                                                           style::kBodyLarge.Left().In(kChannelInkDim));
    *labels[i] = &row.Child("Value")
                      .Anchor(1, 0.5f)
                      .Pivot(1, 0.5f)
                      .Size(260, 50)
                      .Words("", style::kButtonLarge.Right().In(kChannelInk))
                      .label();
  }
  panel.Child("ApplyTotal")
      .Anchor(0.5f, 0)
      .At(0, 50)
      .Size(420, 80)
      .Button(kChannelAccent)
      .Caption(text::StreamApply, style::kButton.In(kChannelInk))
      .Calls(self, "ApplyTotal");
  // Placed on the finish screen itself, so that activating the screen runs its OnEnable and starts
  // the fade.
  finish.Add<DarEzidoTotal>([&](DarEzidoTotal& t) {
    t.backgroundImage = &finish.image();
    // The same colour as the end of the fade but with alpha 0, so only the opacity changes on the
    // way.
    t.BackgroundNullColor = {kStreamShade.r, kStreamShade.g, kStreamShade.b, 0};
    t.BackgroundColor = kStreamShade;
    t.TotalScreen = &panel.object();
  });
  // Must start hidden, since it is the later activation that plays the fade.
  finish.Active(false);
  process.FinishScreen = &finish.object();
}

}  // namespace

// Lays out one tile for each category under a strip of 84 left free at the top of the page. The
// index picks both the table entry and the place in the grid, so the table's order is the order on
// the page.
void BuildCategoryTiles(Ui page) {
  Ui grid = page.Child("CategoryTiles").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 1).At(0, -84).Size(0, -84);
  for (size_t i = 0; i < kStreamCategories.size(); ++i) BuildCategoryTile(grid, i);
}

// Builds the whole stream screen under view and returns its process, with the screen still
// inactive. The music source goes on speakers, while player is a source the caller already has and
// is passed on unchanged.
DarEzidoStreamingProcess& BuildStreamScreen(Ui view, SceneObject& speakers, AudioSource* player) {
  Ui screen = view.Child("StreamingScreen").Stretch().Box(kChannelDark);
  screen.Add<TimedTask>();
  // What needs no other object is set in the callback; labels, panels and images are linked later,
  // as they are built.
  DarEzidoStreamingProcess& process = screen.Add<DarEzidoStreamingProcess>([](DarEzidoStreamingProcess& p) {
    p.PositiveValueColor = kChannelInk;
    p.NegativeValueColor = kStreamNegative;
    // Keeps the order of kSmileys, so an index means the same smiley in both lists.
    for (std::string_view smiley : assets::kSmileys) p.SmileImages.push_back(Sprite::FindByName(smiley));
    p.SuccessClip = AudioClip::FindByName("CardSuccess");
    p.FailureClip = AudioClip::FindByName("CardFailure");
    p.completeClip = AudioClip::FindByName("StreamComplete");
  });
  Ui stats = screen.Child("StreamStats").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 110).Box(kChannelPanel);
  process.viewsText = &StatLabel(stats, "StreamViews", 0, text::StreamViews);
  process.subsText = &StatLabel(stats, "StreamSubs", 1, text::StreamSubs);
  process.repText = &StatLabel(stats, "StreamRep", 2, text::StreamRep);
  process.revenueText = &StatLabel(stats, "StreamRevenue", 3, text::StreamRevenue);
  process.CurrentCardCount = &screen.Child("CurrentCardCount")
                                  .Anchor(0.5f, 1)
                                  .At(0, -140)
                                  .Size(700, 50)
                                  .Words("", style::kSubheading.In(kChannelInk))
                                  .label();
  BuildCardArea(screen, process);
  Ui start = Overlay(screen, "STARTSCREEN", text::StreamStartTitle, kStreamShade);
  // The button's action runs long after this function has returned, so it captures the object's
  // pointer and not the local handle.
  SceneObject* startObject = &start.object();
  // Only hides the overlay. The process is not called; it can learn of the press from the state of
  // STARTSCREEN.
  start.Child("GoLive")
      .Anchor(0.5f, 0.5f)
      .Size(420, 90)
      .Button(kChannelAccent, Feedback::SoundOnly)
      .Caption(text::StreamStartButton, style::kSubheading.In(kChannelInk))
      .Does([startObject] { startObject->SetActive(false); });
  process.STARTSCREEN = startObject;
  Ui rules = Overlay(screen, "HowToPlayPanel", text::StreamRulesTitle, kChannelDark);
  rules.Child("Rules").Anchor(0.5f, 1).At(0, -200).Size(1100, 380).Text(text::StreamRules,
                                                                        style::kBody.TopLeft().In(kChannelInk));
  // Closing the rules goes through the process, unlike the start button, which hides its overlay
  // directly.
  rules.Child("HowToPlayClose")
      .Anchor(0.5f, 0)
      .At(0, 70)
      .Size(360, 84)
      .Button(kChannelAccent, Feedback::SoundOnly)
      .Caption(text::StreamRulesClose, style::kButtonLarge.In(kChannelInk))
      .Calls(screen.object(), "HowToPlayReaded");
  process.HowToPlay = &rules.object();
  BuildLeave(screen, process);
  BuildFinish(screen, process);
  // Sits outside the stream screen's object, silent until it is told to play, and then repeats its
  // clip.
  AudioSource& source = speakers.AddComponent<AudioSource>([](AudioSource& s) {
    s.SetPlayOnAwake(false);
    s.SetLoop(true);
  });
  // Gets both sources: its own looping one, and the caller's player as ZudarudSource.
  screen.Add<DarEzidoLiveMusic>([&](DarEzidoLiveMusic& m) {
    for (std::string_view clip : assets::kStreamMusic) m.clips.push_back(AudioClip::FindByName(clip));
    m.aSource = &source;
    m.ZudarudSource = player;
  });
  // The loader is looked up beside the view, under their common parent; for a view without a
  // parent LoadingScreen is not set here.
  if (SceneObject* window = view.object().parent()) process.LoadingScreen = window->FindChild("Loader");
  // Switched off last, with every link in place, so the next activation runs the OnEnable of its
  // components on a complete screen. CardSelected needs this to find its card, cover and start
  // position when it resets them.
  screen.Active(false);
  return process;
}

}  // namespace fl::careers
