// The streaming platform in the game scene: the channel behind its own object, and its window
// on the computer: the sign-in, the tabs with the partner and team badges, and the pages of
// categories, statistics, the partner programme and the rival teams.
#include <iterator>
#include <string>

#include "careers/careers_module.h"
#include "careers/darezido/darezido.h"
#include "careers/darezido/darezido_category_selection.h"
#include "careers/darezido/darezido_enter_hover.h"
#include "careers/darezido/darezido_palette.h"
#include "careers/darezido/darezido_partner.h"
#include "careers/darezido/darezido_rivals.h"
#include "careers/darezido/darezido_statistic.h"
#include "careers/darezido/darezido_team_fight.h"
#include "careers/darezido/darezido_teams.h"
#include "careers/streaming/darezido_stream_scene.h"
#include "content/assets/names.h"
#include "content/darezido_strings.h"
#include "content/desktop_strings.h"
#include "content/registration_strings.h"
#include "kit/desktop_apps.h"
#include "kit/looks/desktop_look.h"
#include "kit/scene_parts.h"
#include "kit/text_styles.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/number_format.h"
#include "ui/tab_mark.h"

namespace fl {
namespace channel_scene {
namespace {

constexpr Color kChannelGood = Color::FromBytes(60, 190, 110);
constexpr Color kChannelBad = Color::FromBytes(230, 80, 90);
constexpr Color kChannelGold = Color::FromBytes(240, 190, 60);
// Used twice, for the height of the tab bar and for what the page area leaves free above itself,
// so the two cannot drift apart.
constexpr float kTabBarHeight = 88;

// The values are indexes into the window's Pages, passed to OpenPage by the tabs, so their order
// must match the list assigned in BuildChannelWindow. Categories must stay 0, because the window
// opens page 0 whenever it is enabled.
enum ChannelPage : int { kCategoriesPage, kStatisticsPage, kPartnerPage, kTeamsPage };

// Tabs run from the left edge, 230 apart and 214 wide, which leaves 16 between them: index 2
// starts at 20 + 460 = 480. The TabMark gets its colours here but not its page, since the pages
// are built after the tabs; BuildChannelWindow sets it at the end.
Ui ChannelTab(Ui bar, const char* name, int index, const LocalText& caption, SceneObject& shell) {
  Ui tab = bar.Child(name);
  tab.Anchor(0, 0.5f)
      .Pivot(0, 0.5f)
      .At(20 + 230 * static_cast<float>(index), 0)
      .Size(214, 72)
      .Button(kChannelPanel)
      .Caption(caption, style::kBody.Bold().In(kChannelInk))
      .Calls(shell, "OpenPage", Value(index))
      .Add<TabMark>([](TabMark& m) {
        m.idle = kChannelPanel;
        m.lit = kChannelAccent;
      });
  return tab;
}

// Badges hang from the right end of the bar, so x is negative. At 150 wide, the offsets -20 and
// -190 leave a gap of 20 between the two.
Ui ChannelBadge(Ui bar, const char* name, float x, const LocalText& caption, const Color& color) {
  Ui badge = bar.Child(name).Anchor(1, 0.5f).Pivot(1, 0.5f).At(x, 0).Size(150, 44).Box(color);
  badge.Child("Caption").Stretch().Text(caption, style::kCaption.Bold().In(kChannelDark));
  return badge;
}

Ui ChannelPageOf(Ui pages, const char* name) { return pages.Child(name).Stretch().Box(kChannelDark); }

// Returns the empty value label rather than the card, for the statistics component to write into.
// The spacing centres exactly four cards, at -480, -160, 160 and 480; another card would need a
// new starting offset.
Label& StatCard(Ui page, const char* name, int index, const LocalText& caption) {
  Ui card = page.Child(name)
                .Anchor(0.5f, 1)
                .Pivot(0.5f, 1)
                .At(-480 + 320 * static_cast<float>(index), -140)
                .Size(290, 220)
                .Box(kChannelPanel);
  card.Child("Caption").Anchor(0.5f, 1).At(0, -40).Size(270, 40).Text(caption, style::kBody.In(kChannelInkDim));
  return card.Child("Value")
      .Anchor(0.5f, 0.5f)
      .At(0, -20)
      .Size(270, 80)
      .Words("", style::kTitle.In(kChannelInk))
      .label();
}

void BuildStatistics(Ui page) {
  page.Child("Heading").Anchor(0.5f, 1).At(0, -60).Size(1000, 60).Text(text::ChannelStatsHeading,
                                                                       style::kHeading.In(kChannelInk));
  page.Add<DarEzidoStatistic>([&](DarEzidoStatistic& s) {
    s.viewsText = &StatCard(page, "ChannelViews", 0, text::ChannelViews);
    s.subsText = &StatCard(page, "ChannelSubs", 1, text::ChannelSubs);
    s.streamCountText = &StatCard(page, "ChannelStreams", 2, text::ChannelStreams);
    s.revenueText = &StatCard(page, "ChannelRevenue", 3, text::ChannelRevenue);
  });
}

// A requirement's line with its two marks (not met, met) and the finger that points at it.
void Requirement(Ui screen, const char* name, float y, const LocalText& caption, std::array<SceneObject*, 2>& marks,
                 SceneObject*& finger) {
  Ui line = screen.Child(name).Anchor(0.5f, 1).At(-80, y).Size(640, 70).Box(kChannelPanel);
  line.Child("Caption").Stretch(24).Text(caption, style::kBodyLarge.Left().In(kChannelInk));
  // Both marks sit on the same spot, and ShowRequirement shows one and hides the other. Entry 0
  // has to be the unmet mark, as that function expects.
  marks[0] = &line.Child("Unmet")
                  .Anchor(1, 0.5f)
                  .At(-40, 0)
                  .Size(50, 50)
                  .Text(text::PartnerUnmet, style::kHeading.In(kChannelBad))
                  .object();
  marks[1] = &line.Child("Met")
                  .Anchor(1, 0.5f)
                  .At(-40, 0)
                  .Size(50, 50)
                  .Text(text::PartnerMet, style::kHeading.In(kChannelGood))
                  .object();
  // The row is 640 wide and centred at -80, so it ends at 240 and the finger begins 20 to the
  // right of it. Taking 35 off y, half the row's height of 70, lines the finger up with the row's
  // middle.
  Ui hint = screen.Child(std::string(name) + "Finger").Anchor(0.5f, 1).Pivot(0, 0.5f).At(260, y - 35).Size(220, 50);
  hint.Text(text::PartnerFinger, style::kBodyLarge.Bold().Left().In(kChannelGold));
  // Stays hidden until a refused press on the join button makes DeniedPartner show it.
  hint.Active(false);
  finger = &hint.object();
}

void BuildPartner(Ui page) {
  // Added before anything else on the page, because the rows below write their marks and fingers
  // straight into its fields.
  DarEzidoPartner& partner = page.Add<DarEzidoPartner>();
  SceneObject& self = page.object();
  page.Child("Heading").Anchor(0.5f, 1).At(0, -60).Size(1000, 60).Text(text::PartnerHeading,
                                                                       style::kHeading.In(kChannelInk));
  // This screen and the connected one both stretch over the whole page, heading included, and
  // CheckPartnerStatus shows one of them at a time.
  Ui join = page.Child("ConnectToPartnerScreen").Stretch();
  join.Child("Pitch").Anchor(0.5f, 1).At(0, -120).Size(1100, 50).Text(text::PartnerPitch,
                                                                      style::kBody.In(kChannelInkDim));
  // The wording takes its number from the same constant that JoinPartner tests, so a changed
  // requirement changes the text with it.
  Requirement(join, "StreamsRequirement", -190,
              Filled(text::PartnerNeedsStreams, {std::to_string(DarEzido::kPartnerStreams)}), partner.StreamCountMark,
              partner.NoStreamCountFinger);
  Requirement(join, "SubsRequirement", -280, Filled(text::PartnerNeedsSubs, {std::to_string(DarEzido::kPartnerSubs)}),
              partner.SubsMark, partner.NoSubsFinger);
  join.Child("PartnerJoin")
      .Anchor(0.5f, 1)
      .At(0, -420)
      .Size(420, 84)
      .Button(kChannelAccent)
      .Caption(text::PartnerJoin, style::kButtonLarge.In(kChannelInk))
      .Calls(self, "JoinPartner");
  Ui connected = page.Child("ConnectedPartnerScreen").Stretch();
  connected.Child("Caption").Anchor(0.5f, 1).At(0, -130).Size(1000, 50).Text(text::PartnerConnected,
                                                                             style::kButton.In(kChannelGold));
  partner.CurrentRevenue = &connected.Child("CurrentRevenue")
                                .Anchor(0.5f, 1)
                                .At(0, -220)
                                .Size(600, 90)
                                .Words("", style::kDisplay.In(kChannelInk))
                                .label();
  Ui gauge = connected.Child("RevenueGauge").Anchor(0.5f, 1).At(0, -310).Size(800, 36).Box(kChannelPanel);
  // Starts without a set amount; CheckRevenueStatus sets the fill each time the page is enabled
  // and after a withdrawal.
  partner.SliderFill = &gauge.Child("SliderFill").Stretch(4).Bar(kChannelGood).Passive().image();
  connected.Child("GaugeHint")
      .Anchor(0.5f, 1)
      .At(0, -360)
      .Size(800, 40)
      .Text(FilledBothWays(text::PartnerGaugeHint, {MoneyBothWays(DarEzido::kPayoutFrom)}),
            style::kLabel.In(kChannelInkDim));
  // The call goes to the page's object, so it reaches DarEzidoPartner's WithdrawRevenue, which
  // tests the threshold and refreshes the gauge, and not the channel's op of the same name.
  partner.WithdrawRevenueButton = &connected.Child("WithdrawRevenueButton")
                                       .Anchor(0.5f, 1)
                                       .At(0, -450)
                                       .Size(480, 84)
                                       .Button(kChannelGood)
                                       .Caption(text::PartnerWithdraw, style::kButton.In(kChannelInk))
                                       .Calls(self, "WithdrawRevenue")
                                       .object();
  partner.ConnectToPartnerScreen = &join.object();
  partner.ConnectedPartnerScreen = &connected.object();
}

// A rival's page: its picture, its heart, what an attack needs, the attack button and the mark
// of its defeat.
void BuildRivalPage(Ui pages, const RivalTeam& rival) {
  // The page object carries the rival's name, which is also the key of its defeat and what
  // BuildTeams uses to find the page. Names in kRivalTeams must therefore be unique, and changing
  // one detaches a defeat already stored.
  Ui page = pages.Child(std::string(rival.name)).Stretch();
  DarEzidoTeamFight& fight = page.Add<DarEzidoTeamFight>();
  // A team's name is not translated, so both languages get the same text.
  const LocalText name{rival.name, rival.name};
  page.Child("RivalName").Anchor(0.5f, 1).At(0, -20).Size(800, 60).Text(name, style::kTitleSmall.In(kChannelInk));
  fight.MemberImage = &page.Child("MemberImage")
                           .Anchor(0.5f, 1)
                           .At(-170, -110)
                           .Size(240, 240)
                           .Icon(assets::kRivalAvatars[rival.avatar])
                           .image();
  Ui heart = page.Child("Heart").Anchor(0.5f, 1).At(170, -140).Size(180, 180).Icon("Heart", kChannelPanel).Passive();
  // The red heart lies over a whole one in the panel colour, so where its vertical fill falls
  // short the dim heart shows through.
  Image& fill = heart.Child("HeartFill").Stretch().Icon("Heart", kChannelBad).Passive().image();
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Vertical;
  fight.heart = &fill;
  page.Child("NeedsSubs")
      .Anchor(0.5f, 1)
      .At(0, -380)
      .Size(800, 40)
      .Text(Filled(text::TeamsNeedsSubs, {std::to_string(rival.subs)}), style::kBody.In(kChannelInkDim));
  Ui attack = page.Child("Attack")
                  .Anchor(0.5f, 1)
                  .At(0, -460)
                  .Size(360, 84)
                  .Button(kChannelBad)
                  .Caption(text::TeamsAttack, style::kButtonLarge.In(kChannelInk))
                  .Calls(page.object(), "Attack");
  // The fight component needs the Button itself, besides the Attack call that the button makes on
  // the page's object.
  fight.buttons = attack.object().GetComponent<Button>();
  Ui defeated = page.Child("Defeated").Anchor(0.5f, 1).At(0, -240).Size(560, 90).Box(kChannelGold).Passive();
  defeated.Child("Caption").Stretch().Text(text::TeamsDefeated, style::kTitle.In(kChannelDark));
  // Hidden from the start, so that a fresh page does not show its rival as beaten.
  defeated.Active(false);
  fight.Defeated = &defeated.object();
  // The same figure as in the line above the button, so the text and the fight agree on what an
  // attack needs.
  fight.subs = rival.subs;
  fight.winClip = AudioClip::FindByName("TeamWin");
  fight.hitClip = AudioClip::FindByName("TeamHit");
}

void BuildTeams(Ui page) {
  DarEzidoTeams& teams = page.Add<DarEzidoTeams>();
  Ui tabs = page.Child("RivalTabs").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 70);
  // The page area is fixed to the bottom and is 80 shorter than its parent, while the tabs take 70
  // at the top, leaving 10 between them.
  Ui pages = page.Child("RivalPages").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -80);
  for (size_t i = 0; i < kRivalTeams.size(); ++i) {
    const RivalTeam& rival = kRivalTeams[i];
    const LocalText caption{rival.name, rival.name};
    // The offsets centre four tabs, at -375, -125, 125 and 375. A fifth rival would land at 625
    // and leave the row off centre.
    tabs.Child(std::string(rival.name) + "Tab")
        .Anchor(0.5f, 0.5f)
        .At(-375 + 250 * static_cast<float>(i), -6)
        .Size(230, 50)
        .Button(kChannelPanel)
        .Caption(caption, style::kLabel.Bold().In(kChannelInk))
        .Calls(page.object(), "OpenPage", Value(static_cast<int>(i)))
        .Add<TabMark>([](TabMark& m) {
          m.idle = kChannelPanel;
          m.lit = kChannelAccent;
        });
    BuildRivalPage(pages, rival);
    // Pushed once per turn of the loop, so a page's place in TeamPages equals the number its tab
    // passes to OpenPage.
    teams.TeamPages.push_back(pages.object().FindChild(std::string(rival.name)));
    // Can be done only now: the mark needs the page that BuildRivalPage has just made.
    tabs.object().FindChild(std::string(rival.name) + "Tab")->GetComponent<TabMark>()->page = teams.TeamPages.back();
  }
}

// The two lines that draw in beside the sign-in button while the pointer is on it.
void BuildEnterLines(const RegistrationScreen& screen, DarEzidoCategorySelection& shell) {
  // Looks the button up by the name it has on the sign-in screen. If it is not found, both lines
  // stay null, which ScaleLines allows for, and the window works without the effect.
  SceneObject* button = screen.registerScreen ? screen.registerScreen->FindChild("RegisterButton") : nullptr;
  if (!button) return;
  Ui enter(*button);
  // Each line pivots on the end nearest the button, 20 away from it, so scaling to 0.5 pulls the
  // far end in: 120 becomes 60 while the near end stays put.
  shell.Line1 = &enter.Child("Line1")
                     .Anchor(0, 0.5f)
                     .Pivot(1, 0.5f)
                     .At(-20, 0)
                     .Size(120, 4)
                     .Box(kChannelAccent)
                     .Passive()
                     .object();
  shell.Line2 = &enter.Child("Line2")
                     .Anchor(1, 0.5f)
                     .Pivot(0, 0.5f)
                     .At(20, 0)
                     .Size(120, 4)
                     .Box(kChannelAccent)
                     .Passive()
                     .object();
  enter.Add<DarEzidoEnterHover>([&](DarEzidoEnterHover& h) { h.shell = &shell; });
}

void BuildChannelWindow(Ui view, DarEzido& channel, AudioSource* musicPlayer) {
  DarEzidoCategorySelection& shell = view.Add<DarEzidoCategorySelection>();
  SceneObject& self = view.object();
  Ui body = view.Child("ChannelBody").Stretch().Box(kChannelDark);
  Ui bar = body.Child("ChannelTabs").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, kTabBarHeight).Box(kChannelPanel);
  ChannelTab(bar, "ChannelTabCategories", kCategoriesPage, text::ChannelTabCategories, self);
  ChannelTab(bar, "ChannelTabStatistics", kStatisticsPage, text::ChannelTabStatistics, self);
  ChannelTab(bar, "ChannelTabPartner", kPartnerPage, text::ChannelTabPartner, self);
  // The tab and the two badges are handed to the channel, whose Start shows or hides them by
  // partner status and team membership.
  channel.TeamsCategoryButton = &ChannelTab(bar, "ChannelTabTeams", kTeamsPage, text::ChannelTabTeams, self).object();
  channel.PartnerMark = &ChannelBadge(bar, "PartnerMark", -20, text::ChannelPartnerBadge, kChannelGold).object();
  channel.TeamMark = &ChannelBadge(bar, "TeamMark", -190, text::ChannelTeamBadge, kChannelGood).object();
  Ui pages = body.Child("ChannelPages").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -kTabBarHeight);
  Ui categories = ChannelPageOf(pages, "CategoriesPage");
  categories.Child("Heading").Anchor(0.5f, 1).At(0, -14).Size(1000, 36).Text(text::ChannelCategoriesHeading,
                                                                             style::kBodyLarge.Bold().In(kChannelInk));
  // What the badges of the tiles below mean.
  categories.Child("Legend").Anchor(0.5f, 1).At(0, -52).Size(1300, 30).Text(text::CategoryLegend,
                                                                            style::kCaption.In(kChannelInkDim));
  careers::BuildCategoryTiles(categories);
  Ui statistics = ChannelPageOf(pages, "StatisticsPage");
  BuildStatistics(statistics);
  Ui partner = ChannelPageOf(pages, "PartnerPage");
  BuildPartner(partner);
  Ui teams = ChannelPageOf(pages, "TeamsPage");
  BuildTeams(teams);
  // The stream's music plays from the window: it fades out as a finished stream's screen goes, and
  // stops with the window.
  SceneObject& speakers = view.object().AddChild("StreamMusic");
  // This link lets a category tile start a stream: until it is set, DarEzido::StartStream returns
  // without doing anything.
  channel.Process = &careers::BuildStreamScreen(view, speakers, musicPlayer);
  // The order must be that of ChannelPage, because the tabs pass those values as indexes into this
  // list.
  shell.Pages = {&categories.object(), &statistics.object(), &partner.object(), &teams.object()};
  const char* tabNames[] = {"ChannelTabCategories", "ChannelTabStatistics", "ChannelTabPartner", "ChannelTabTeams"};
  // Pairs names and pages by index, so tabNames must follow the order of Pages. A tab that is
  // found is taken to have a TabMark, which ChannelTab adds to each one.
  for (size_t i = 0; i < std::size(tabNames); ++i) {
    if (SceneObject* tab = bar.object().FindChild(tabNames[i])) tab->GetComponent<TabMark>()->page = shell.Pages[i];
  }
  // The colours are matched by position, so their order must follow the fields of SignInLook.
  const desktop::SignInLook look{kChannelDark,  kChannelAccent,   kChannelInkDim,   kChannelInk,    desktop::kWhite,
                                 desktop::kInk, desktop::kInkDim, palette::kDanger, kChannelAccent, desktop::kWhite};
  RegistrationScreen screen = desktop::SignInScreen(view, *desktop::kDarEzidoApp.title, text::ChannelPitch, look,
                                                    text::SignInButton, self, "Register");
  // The four parts are copied into the window's fields, from which ChannelScreenOf puts them
  // together again for the registration helpers.
  shell.RegisterScreen = screen.registerScreen;
  shell.field = screen.field;
  shell.ErrorReg = screen.errorReg;
  shell.Loader = screen.loader;
  BuildEnterLines(screen, shell);
}

void BuildChannel(SceneParts& parts) {
  // The channel lives on an object of its own and not in the window, so it is there for
  // DarEzido::Instance() even if the window is not found.
  DarEzido& channel = parts.world().CreateObject("DarEzido").AddComponent<DarEzido>();
  // The speakers and the window are looked up among the parts already built, so this part has to
  // come after the ones that make them.
  AudioSource* musicPlayer = parts.GetComponent<AudioSource>(key::kMusicSpeakers);
  if (SceneObject* window = parts.Get(*desktop::kDarEzidoApp.window))
    BuildChannelWindow(Ui(*window), channel, musicPlayer);
}

}  // namespace
}  // namespace channel_scene

// A const at namespace scope is private to its source file unless declared extern first. The
// declaration in careers_module.h does that, so this file must keep including it for CareersModule
// to link.
const ScenePart kDarEzidoPart{"streaming platform", channel_scene::BuildChannel, nullptr};

}  // namespace fl
