// The video platform in the game scene: the channel's manager and its list of videos, which work
// whether the window is open or not, and the window's view on the computer (sign-in, the tabs,
// the list of videos, making a new one and the statistics).
#include <iterator>
#include <string>

#include "careers/careers_module.h"
#include "careers/zuzurur/zuzurur.h"
#include "careers/zuzurur/zuzurur_content.h"
#include "careers/zuzurur/zuzurur_manager.h"
#include "careers/zuzurur/zuzurur_statistic.h"
#include "careers/zuzurur/zuzurur_unit.h"
#include "content/registration_strings.h"
#include "content/zuzurur_strings.h"
#include "kit/builder.h"
#include "kit/desktop_apps.h"
#include "kit/looks/desktop_look.h"
#include "kit/scene_parts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/vertical_layout.h"
#include "ui/number_format.h"
#include "ui/tab_mark.h"

namespace fl {
namespace {

constexpr Color kZuzUrurAccent = desktop::kZuzUrurApp.accent;
constexpr Color kZuzUrurDark = Color::FromBytes(24, 24, 28);
constexpr Color kZuzUrurPanel = Color::FromBytes(38, 38, 44);
constexpr Color kZuzUrurRow = Color::FromBytes(48, 48, 56);
constexpr Color kZuzUrurInk{1, 1, 1, 1};
constexpr Color kZuzUrurInkDim = Color::FromBytes(176, 176, 190);
constexpr Color kZuzUrurError = Color::FromBytes(255, 120, 120);
constexpr Color kZuzUrurShade = Color::FromBytes(12, 12, 16, 235);
constexpr float kZuzUrurTabsHeight = 84;
constexpr float kZuzUrurRowHeight = 76;

// The values are indexes into ZuzUrur::Pages, so they must follow the order in which
// BuildZuzUrurView creates the pages. The first must stay the list of videos: OnEnable and a
// finished video both open page 0.
enum ZuzUrurPage : int { kZuzUrurVideosPageId, kZuzUrurNewVideoPageId, kZuzUrurStatsPageId };

// A row of the list: a thumbnail, the name (one line, cut with an ellipsis when it is too long
// for the row) and the views.
SceneObject& BuildZuzUrurRow(SceneObject& parent) {
  // The template's name is the constant that ZuzUrurContent::Append instantiates by, so the two
  // cannot drift apart.
  Ui row = Ui(parent).Child(std::string(ZuzUrurContent::kItemTemplate)).Size(0, kZuzUrurRowHeight).Box(kZuzUrurRow);
  Ui thumb = row.Child("Thumbnail").Anchor(0, 0.5f).Pivot(0, 0.5f).At(12, 0).Size(96, 56).Box(kZuzUrurAccent).Passive();
  thumb.Child("Play").Stretch().Text({"▶", "▶"}, style::kButton.Regular().In(kZuzUrurInk));
  // The name stretches with the row. It starts at 126, which is 18 past the thumbnail's end at 12
  // + 96 = 108, and stops 230 short of the right edge, where the views take 20 + 200 and leave a
  // gap of 10.
  Ui name = row.Child("VideoName")
                .Anchors({0, 0}, {1, 1})
                .Pivot(0, 0.5f)
                .At(126, 0)
                .Size(-126 - 230, 0)
                .Words("", style::kButton.Left().In(kZuzUrurInk));
  name.label().horizontalOverflow = HorizontalOverflow::Ellipsis;
  name.label().bestFit = false;  // a long name keeps its size and ends in an ellipsis
  Ui views = row.Child("Views").Anchor(1, 0.5f).Pivot(1, 0.5f).At(-20, 12).Size(200, 34).Words(
      "", style::kBodyLarge.Bold().Right().In(kZuzUrurInk));
  row.Child("ViewsCaption")
      .Anchor(1, 0.5f)
      .Pivot(1, 0.5f)
      .At(-20, -18)
      .Size(200, 26)
      .Text(text::VideoViewsCaption, style::kSmall.Right().In(kZuzUrurInkDim));
  // The row hands its two labels to the unit, and Append then fills them through SetContentStat,
  // without looking up children by name.
  row.Add<ZuzUrurUnit>([&](ZuzUrurUnit& u) {
    u._viewsText = &views.label();
    u._nameText = &name.label();
  });
  return row.object();
}

void BuildZuzUrurSignIn(Ui view, ZuzUrur& shell) {
  constexpr desktop::SignInLook kLook{kZuzUrurDark, kZuzUrurAccent, kZuzUrurInkDim, kZuzUrurInk,    kZuzUrurInk,
                                      kZuzUrurDark, kZuzUrurInkDim, kZuzUrurError,  kZuzUrurAccent, kZuzUrurInk};
  // The sign-in button is tied to the shell by the operation's name, so "Register" must match the
  // one registered for ZuzUrur. Renaming the method means changing both.
  const RegistrationScreen controls = desktop::SignInScreen(view, text::VideoPlatform, text::VideoPitch, kLook,
                                                            text::SignInButton, shell.object(), "Register");
  // These four are the same controls that ZuzUrurScreenOf gathers again for every registration
  // helper; one left out would reach the helpers as null.
  shell.RegisterScreen = controls.registerScreen;
  shell.field = controls.field;
  shell.ErrorReg = controls.errorReg;
  shell.Loader = controls.loader;
}

// Builds the bar across the top of the window. The pages do not exist yet at this point, so a tab
// knows its page only by number here, and BuildZuzUrurView later gives its mark the page object.
void BuildZuzUrurTabs(Ui body, ZuzUrur& shell) {
  Ui tabs =
      body.Child("ZuzUrurTabs").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, kZuzUrurTabsHeight).Box(kZuzUrurPanel);
  tabs.Child("Brand").Anchor(0, 0.5f).Pivot(0, 0.5f).At(28, 0).Size(300, 60).Text(
      text::VideoPlatform, style::kHeading.Left().In(kZuzUrurAccent));
  const struct {
    const char* name;
    const LocalText* caption;
    int page;
  } kTabs[] = {{"ZuzUrurVideosTab", &text::VideoTabVideos, kZuzUrurVideosPageId},
               {"ZuzUrurNewTab", &text::VideoTabNew, kZuzUrurNewVideoPageId},
               {"ZuzUrurStatsTab", &text::VideoTabStats, kZuzUrurStatsPageId}};
  // The tabs are placed from the right edge inward, so the table is walked backwards to keep its
  // order from left to right: statistics at -24, new video at -288, videos at -552. A step of 264
  // less the width of 248 leaves 16 between them.
  float x = -24;
  for (auto it = std::rbegin(kTabs); it != std::rend(kTabs); ++it, x -= 264) {
    tabs.Child(it->name)
        .Anchor(1, 0.5f)
        .Pivot(1, 0.5f)
        .At(x, 0)
        .Size(248, 72)
        .Button(kZuzUrurRow)
        .Caption(*it->caption, style::kBody.Bold().In(kZuzUrurInk))
        .Calls(shell, &ZuzUrur::OpenPage, Value(it->page))
        .Add<TabMark>([](TabMark& m) {
          m.idle = kZuzUrurRow;
          m.lit = kZuzUrurAccent;
        });
  }
}

// Creates a page that fills the body below the tabs and appends it to the shell. The position in
// Pages is the page's number, so the order of the calls matters.
Ui ZuzUrurPageIn(Ui body, const char* name, ZuzUrur& shell) {
  Ui page = body.Child(name).Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -kZuzUrurTabsHeight);
  shell.Pages.push_back(&page.object());
  return page;
}

// Builds the list and the notice for a channel without videos, and hands both to the content.
// ZuzUrurContent::Start decides whether the notice shows when the game begins.
void BuildZuzUrurVideosPage(Ui page, ZuzUrur& shell, ZuzUrurContent& content) {
  Ui view = page.Child("ZuzUrurVideoList").Stretch(24).Box(palette::kClear);
  Ui list = view.Child("ZuzUrurVideoContent").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 0);
  list.Add<VerticalLayout>([](VerticalLayout& l) { l.spacing = 10; });
  view.Add<ScrollRect>([&](ScrollRect& s) { s.content = &list.object(); });
  view.Add<RectMask>();
  Ui empty = page.Child("ZuzUrurEmptyScreen").Stretch();
  empty.Child("Title")
      .Anchor(0.5f, 0.5f)
      .At(0, 90)
      .Size(1100, 70)
      .Text(text::VideoEmptyTitle, style::kTitleSmall.In(kZuzUrurInk));
  empty.Child("Hint")
      .Anchor(0.5f, 0.5f)
      .At(0, 20)
      .Size(1100, 50)
      .Text(text::VideoEmptyHint, style::kBodyLarge.In(kZuzUrurInkDim));
  // Goes through the same OpenPage as the new-video tab, so the tab's mark needs nothing extra
  // from this button.
  empty.Child("ZuzUrurMakeFirst")
      .Anchor(0.5f, 0.5f)
      .At(0, -80)
      .Size(420, 84)
      .Button(kZuzUrurAccent)
      .Caption(text::VideoMakeFirst, style::kButtonLarge.In(kZuzUrurInk))
      .Calls(shell, &ZuzUrur::OpenPage, Value(static_cast<int>(kZuzUrurNewVideoPageId)));
  content.EmptyScreen = &empty.object();
  // Append makes no rows without this parent, though it still records the videos.
  content.contentParent = &list.object();
}

void BuildZuzUrurNewVideoPage(Ui page, ZuzUrurManager& manager) {
  page.Child("Title").Anchor(0.5f, 1).At(0, -80).Size(1000, 70).Text(text::VideoNewTitle,
                                                                     style::kTitle.In(kZuzUrurInk));
  Ui box = page.Child("ZuzUrurNameField").Anchor(0.5f, 1).At(0, -180).Size(900, 84).Box(kZuzUrurInk);
  Ui typed = box.Child("Text").Stretch(18).Words("", style::kButtonLarge.Regular().Left().In(kZuzUrurDark));
  // The typed text runs on in one line instead of wrapping, and the mask below cuts what goes past
  // the box.
  typed.label().horizontalOverflow = HorizontalOverflow::Overflow;
  typed.label().minFontSize = 18;
  box.Add<RectMask>();  // a name longer than the field stays inside it
  Ui hint = box.Child("Placeholder")
                .Stretch(18)
                .Text(text::VideoNamePlaceholder, style::kButton.Regular().Left().In(kZuzUrurInkDim));
  InputField& field = box.Add<InputField>([&](InputField& f) {
    f.textComponent = &typed.label();
    f.placeholder = &hint.object();
  });
  // Any edit hides the error through NameFieldDown, looked up by its registered name. The manager
  // empties the field with SetTextWithoutNotify after publishing, so that step does not come back
  // through here.
  field.onValueChanged.AddBinding(manager.object(), "NameFieldDown");
  Ui error = page.Child("ZuzUrurNameError")
                 .Anchor(0.5f, 1)
                 .At(0, -282)
                 .Size(900, 44)
                 .Text(text::VideoNameMissing, style::kBody.Bold().In(kZuzUrurError));
  // Hidden until CreateVideo is pressed with an empty field.
  error.Active(false);
  page.Child("ZuzUrurPublish")
      .Anchor(0.5f, 1)
      .At(0, -350)
      .Size(520, 90)
      .Button(kZuzUrurAccent)
      .Caption(text::VideoPublish, style::kButtonLarge.In(kZuzUrurInk))
      .Calls(manager, &ZuzUrurManager::CreateVideo);
  // The seconds come from the manager's own constant, so the text keeps up when the making time
  // changes.
  page.Child("Hint").Anchor(0.5f, 1).At(0, -470).Size(1100, 50).Text(
      Filled(text::VideoNewHint, {FormatPlain(ZuzUrurManager::kMakingSeconds)}), style::kBody.In(kZuzUrurInkDim));
  manager._VideoNameField = &field;
  manager.NameError = &error.object();
}

// Makes one card of the statistics row and returns its value label, empty, for the caller to hand
// on.
Label& ZuzUrurStatCard(Ui page, const char* name, int column, const LocalText& caption) {
  constexpr float kCardWidth = 300, kGap = 24;
  // Centres four cards about the middle of the page: columns 0 to 3 stand at -486, -162, 162 and
  // 486. The 1.5 is half of the last column's index, so a fifth card would need 2 here.
  const float x = (static_cast<float>(column) - 1.5f) * (kCardWidth + kGap);
  Ui card = page.Child(name).Anchor(0.5f, 1).At(x, -90).Pivot(0.5f, 1).Size(kCardWidth, 190).Box(kZuzUrurPanel);
  card.Child("Caption")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -22)
      .Size(-24, 40)
      .Text(caption, style::kBody.In(kZuzUrurInkDim));
  return card.Child("Value")
      .Anchors({0, 0}, {1, 0})
      .Pivot(0.5f, 0)
      .At(0, 30)
      .Size(-24, 80)
      .Words("", style::kTitle.In(kZuzUrurInk))
      .label();
}

void BuildZuzUrurStatsPage(Ui page, ZuzUrurContent& content) {
  Label& views = ZuzUrurStatCard(page, "ZuzUrurStatViews", 0, text::VideoStatViews);
  Label& subs = ZuzUrurStatCard(page, "ZuzUrurStatSubs", 1, text::VideoStatSubs);
  Label& videos = ZuzUrurStatCard(page, "ZuzUrurStatVideos", 2, text::VideoStatVideos);
  Label& revenue = ZuzUrurStatCard(page, "ZuzUrurStatRevenue", 3, text::VideoStatRevenue);
  // Large totals shrink to fit the card, down to a size of 18, and past that run over its edge
  // instead of breaking into a second line.
  for (Label* label : {&views, &subs, &videos, &revenue}) {
    label->bestFit = true;
    label->minFontSize = 18;
    label->horizontalOverflow = HorizontalOverflow::Overflow;
  }
  // The threshold shown is the constant that Tick compares with, so the promise and the payout
  // stay equal.
  page.Child("Hint").Anchor(0.5f, 1).At(0, -330).Size(1200, 50).Text(
      FilledBothWays(text::VideoPayoutHint, {MoneyBothWays(ZuzUrurManager::kPayoutRevenue)}),
      style::kBodyLarge.In(kZuzUrurInkDim));
  page.Add<ZuzUrurStatistic>([&](ZuzUrurStatistic& s) {
    s.views = &views;
    s.subs = &subs;
    s.videoCounts = &videos;
    s.revenue = &revenue;
    s.content = &content;
  });
}

// Over the pages while a video is being made: what is going on and how far it has come.
void BuildZuzUrurMakingScreen(Ui body, ZuzUrurManager& manager) {
  // A child of the body and not of a page, so it covers the tabs as well and stays up whichever
  // page is open.
  Ui screen = body.Child("ZuzUrurCreatingScreen").Stretch().Box(kZuzUrurShade);
  screen.Child("Caption")
      .Anchor(0.5f, 0.5f)
      .At(0, 60)
      .Size(1000, 60)
      .Text(text::VideoMaking, style::kHeadingSmall.In(kZuzUrurInk));
  // The bar is given the making time as its range, so the manager can write CreatingTime to it as
  // it is: 5 seconds fill half.
  Slider& bar = desktop::ProgressBar(screen, "ZuzUrurTimerSlider", kZuzUrurAccent, ZuzUrurManager::kMakingSeconds);
  Ui(bar.object()).Anchor(0.5f, 0.5f).At(0, -20).Size(700, 22);
  screen.Active(false);
  manager.CreatindScreen = &screen.object();
  manager.TimerSlider = &bar;
}

// Assembles the window in an order its parts rely on: the shell first, since tabs and pages refer
// to it, then the tabs, then the pages, and only then the marks that join the two. The making
// screen and the sign-in come last so that they lie above the rest.
void BuildZuzUrurView(Ui view, ZuzUrurManager& manager, ZuzUrurContent& content) {
  ZuzUrur& shell = view.Add<ZuzUrur>();
  Ui body = view.Child("ZuzUrurBody").Stretch().Box(kZuzUrurDark);
  BuildZuzUrurTabs(body, shell);
  // This call and the next two fill Pages in the order of ZuzUrurPage. Swapping them would make
  // the tabs open the wrong pages.
  BuildZuzUrurVideosPage(ZuzUrurPageIn(body, "ZuzUrurVideosPage", shell), shell, content);
  BuildZuzUrurNewVideoPage(ZuzUrurPageIn(body, "ZuzUrurNewVideoPage", shell), manager);
  BuildZuzUrurStatsPage(ZuzUrurPageIn(body, "ZuzUrurStatsPage", shell), content);
  // Each tab lights while its page is the one shown.
  const char* tabs[] = {"ZuzUrurVideosTab", "ZuzUrurNewTab", "ZuzUrurStatsTab"};
  const int pages[] = {kZuzUrurVideosPageId, kZuzUrurNewVideoPageId, kZuzUrurStatsPageId};
  for (size_t i = 0; i < std::size(tabs); ++i) {
    SceneObject* tab = body.object().FindChild("ZuzUrurTabs")->FindChild(tabs[i]);
    // The page number is checked against Pages before use, so a tab without a page keeps its mark
    // unset.
    if (tab && static_cast<size_t>(pages[i]) < shell.Pages.size()) {
      tab->GetComponent<TabMark>()->page = shell.Pages[static_cast<size_t>(pages[i])];
    }
  }
  BuildZuzUrurMakingScreen(body, manager);
  BuildZuzUrurSignIn(view, shell);
  manager.zuzurur = &shell;
  // Set after the videos page is built, since that is where the content gets its EmptyScreen. The
  // manager needs it too because AddContent does not hide the notice itself; StartCreatingProcess
  // does.
  manager.EmptyScreen = content.EmptyScreen;
}

void BuildZuzUrur(SceneParts& parts) {
  // The template is registered before the content exists, because ZuzUrurContent::Start already
  // makes rows from it for the stored videos.
  RegisterTemplate(std::string(ZuzUrurContent::kItemTemplate), BuildZuzUrurRow);
  World& world = parts.world();
  // Both stay active for the whole game: the channel grows with the window closed.
  ZuzUrurContent& content = world.CreateObject("ZuzUrurContent").AddComponent<ZuzUrurContent>();
  ZuzUrurManager& manager = world.CreateObject("ZuzUrurManager").AddComponent<ZuzUrurManager>();
  manager.content = &content;
  // Without the window the channel still runs: the manager and the content check their pointers,
  // so videos are counted and subscribers and revenue grow with nothing to show them.
  if (SceneObject* window = parts.Get(*desktop::kZuzUrurApp.window)) BuildZuzUrurView(Ui(*window), manager, content);
}

}  // namespace

const ScenePart kZuzUrurPart{"video platform", BuildZuzUrur, nullptr};

}  // namespace fl
