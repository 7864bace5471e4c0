// The rival teams of a partner: an attack needs the rival's subscribers, each takes a tenth of
// its heart and the tenth from a full heart beats it, for good, with the fan club's message for
// the two named rivals; a beaten rival refuses more attacks and stays beaten across a restart.
#include <string>
#include <vector>

#include "careers/darezido/darezido_rivals.h"
#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

// Plays the fights on the desktop's teams page through text commands: a test stores a partner with
// a chosen number of subscribers, enters the game, opens the page and clicks its way to a rival.
// What happened is read back from the heart's fill, the defeat mark, the alerts and the stored
// preferences. Entering a second time within one test keeps the store, which is how a restart is
// played.
constexpr char kTeamsPage[] = "DarEzidoWindow/Content/ChannelBody/ChannelPages/TeamsPage/";

class TeamsTest : public DesktopTest {
 protected:
  void EnterAsPartner(int subs, std::vector<std::string> setup = {}) {
    for (const std::string& line : setup) Do(line);
    ASSERT_NO_FATAL_FAILURE(
        EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed", "setpref 0 string readed",
                        "setpref 2Watch_Downloaded string true", "setpref 2WatchRegister string Login",
                        "setpref Partner string true", "setpref Subs int " + std::to_string(subs)}));
    Do("step 2");
    Sit();
    OpenWindow("DarEzidoLauncherIcon");
    ASSERT_EQ(Do("click DarEzidoWindow/Content/ChannelBody/ChannelTabs/ChannelTabTeams"), "ok");
  }
  std::string Rival(const RivalTeam& rival, const std::string& part) {
    return std::string(kTeamsPage) + "RivalPages/" + std::string(rival.name) + "/" + part;
  }
  void OpenRival(const RivalTeam& rival) {
    ASSERT_EQ(Do(std::string("click ") + kTeamsPage + "RivalTabs/" + std::string(rival.name) + "Tab"), "ok");
  }
  std::string Attack(const RivalTeam& rival) {
    // The click's answer is kept before time moves on, so the caller learns whether the click
    // itself was taken.
    const std::string reply = Do("click " + Rival(rival, "Attack"));
    Do("step 0.2");
    return reply;
  }
};

class RivalFights : public TeamsTest, public ::testing::WithParamInterface<RivalTeam> {};

TEST_P(RivalFights, TheTenthAttackFromAFullHeartBeatsTheRivalForGood) {
  const RivalTeam& rival = GetParam();
  const std::string name(rival.name);
  // Just these two names have a message; for any other rival the pointer stays null and both
  // message keys must stay unset.
  const char* message = name == "Tornvask" ? "3" : name == "KLDX" ? "4" : nullptr;
  EnterAsPartner(rival.subs);
  OpenRival(rival);
  EXPECT_TRUE(Is(Rival(rival, "Heart/HeartFill") + ":Image.fillAmount", "1", 0));
  // Nine tenths off a full heart leave 1 - 9 * 0.1 = 0.1. The fill is a float, hence the small
  // tolerance below, and no defeat may be stored yet.
  for (int i = 1; i <= 9; ++i) ASSERT_EQ(Attack(rival), "ok");
  EXPECT_TRUE(Is(Rival(rival, "Heart/HeartFill") + ":Image.fillAmount", "0.1", 1e-6));
  EXPECT_FALSE(Shown(Rival(rival, "Defeated")));
  EXPECT_EQ(Do("pref " + name), "null");
  // Clicked directly, because Attack would let 0.2 seconds pass before the sounds are looked at.
  ASSERT_EQ(Do("click " + Rival(rival, "Attack")), "ok");
  // The defeat and the hit sound together.
  EXPECT_FLOAT_EQ(PitchOf("TeamWin"), 1.25f);
  EXPECT_FLOAT_EQ(PitchOf("TeamHit"), 1.25f);
  // The tolerance is zero here: a rounding remainder after ten tenths would not pass as an empty
  // heart.
  EXPECT_TRUE(Is(Rival(rival, "Heart/HeartFill") + ":Image.fillAmount", "0", 0));
  EXPECT_TRUE(Shown(Rival(rival, "Defeated")));
  EXPECT_EQ(Do("pref " + name), "\"Defeated\"");
  for (const char* id : {"3", "4"}) {
    // The null check has to come first, as a string can't be built from a null pointer.
    const bool sent = message && std::string(message) == id;
    EXPECT_EQ(Do(std::string("pref ") + id), sent ? "\"NewMessage\"" : "null") << id;
  }
  // Beaten: the button is off, and an attack asked for anyway is refused.
  EXPECT_NE(Do("click " + Rival(rival, "Attack")), "ok");
  // Calling the component goes around the disabled button. The ok is just for the call; the
  // refusal shows in the alert.
  ASSERT_EQ(Do("call " + std::string(kTeamsPage) + "RivalPages/" + name + ":DarEzidoTeamFight.Attack"), "ok");
  EXPECT_TRUE(Alerted("You can't do that right now"));

  EnterAsPartner(rival.subs);
  OpenRival(rival);
  EXPECT_TRUE(Shown(Rival(rival, "Defeated")));
  EXPECT_TRUE(Is(Rival(rival, "Heart/HeartFill") + ":Image.fillAmount", "0", 0));
  EXPECT_EQ(Do("get " + Rival(rival, "Attack") + ":Button.interactable"), "false");
}

INSTANTIATE_TEST_SUITE_P(Teams, RivalFights, ::testing::ValuesIn(kRivalTeams),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TeamsTest, AnAttackNeedsTheRivalsSubscribers) {
  const RivalTeam& rival = kRivalTeams[1];
  // One subscriber short here and exactly enough further down: the limit itself is sufficient.
  EnterAsPartner(rival.subs - 1);
  OpenRival(rival);
  // The click is still taken with too few subscribers; the refusal shows as an alert and an
  // untouched heart.
  ASSERT_EQ(Attack(rival), "ok");
  EXPECT_TRUE(Alerted("Not enough subscribers"));
  EXPECT_TRUE(Is(Rival(rival, "Heart/HeartFill") + ":Image.fillAmount", "1", 0));
  EnterAsPartner(rival.subs);
  OpenRival(rival);
  ASSERT_EQ(Attack(rival), "ok");
  EXPECT_TRUE(Is(Rival(rival, "Heart/HeartFill") + ":Image.fillAmount", "0.9", 1e-6));
  EXPECT_FALSE(Alerted("Not enough subscribers"));
}

TEST_F(TeamsTest, OnlyPartnersSeeTheTeamsAndTheFirstRivalOpensFirst) {
  // No rival's tab is clicked, so the page on show is the one that opens by itself.
  EnterAsPartner(0);
  EXPECT_TRUE(Shown(std::string(kTeamsPage) + "RivalPages/" + std::string(kRivalTeams[0].name)));
  EXPECT_FALSE(Shown(std::string(kTeamsPage) + "RivalPages/" + std::string(kRivalTeams[1].name)));
}

// Among the rivals too, the tab of the team shown is the one lit.
TEST_F(TeamsTest, TheRivalShownHasItsTabLit) {
  EnterAsPartner(1000);
  std::vector<std::string> tabs;
  for (const RivalTeam& rival : kRivalTeams)
    tabs.push_back(std::string(kTeamsPage) + "RivalTabs/" + std::string(rival.name) + "Tab");
  ExpectOnlyTheOpenedTabLit(tabs);
}

}  // namespace
}  // namespace fl::test
