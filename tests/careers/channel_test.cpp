// The streaming platform's channel: the sign-in with the login name (its own key, message "1"),
// the statistics of a fresh channel, the partner programme's requirements, hints and joining
// (message "2", the badge and the teams tab), and the revenue gauge and payout.
#include <string>
#include <vector>

#include "platform/ui/input_field.h"
#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

// Each test stores preferences, enters the game, sits down at the computer, opens the channel's
// window from its launcher icon and clicks through it, then compares what is shown and written
// with what is stored. EnterWith comes first and OpenChannel after it, because the tabs and pages
// belong to the opened window. Tests of the sign-in form start with nothing registered, while the
// others go through EnterRegistered. A second EnterWith in the same test stands for a restart:
// what the first session stored is still there.
constexpr char kChannel[] = "DarEzidoWindow/Content";

class ChannelTest : public DesktopTest {
 protected:
  // Into the game with the app downloaded and these preferences stored before.
  void EnterWith(std::vector<std::string> setup) {
    // Stored ahead of the entry below, so the game meets them as values left by an earlier
    // session.
    for (const std::string& line : setup) Do(line);
    ASSERT_NO_FATAL_FAILURE(EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed",
                                            "setpref 0 string readed", "setpref 2Watch_Downloaded string true"}));
    Do("step 2");
  }
  // Stores the value that a successful sign-in writes, so the form is skipped and the tabs are at
  // hand. The list is taken by value because one more line is appended to it.
  void EnterRegistered(std::vector<std::string> setup = {}) {
    setup.push_back("setpref 2WatchRegister string Login");
    EnterWith(std::move(setup));
  }
  std::string In(const std::string& part) { return std::string(kChannel) + "/" + part; }
  // Page("StatisticsPage") gives "DarEzidoWindow/Content/ChannelBody/ChannelPages/StatisticsPage";
  // Tab works the same way below ChannelTabs.
  std::string Page(const std::string& part) { return In("ChannelBody/ChannelPages/" + part); }
  std::string Tab(const std::string& tab) { return In("ChannelBody/ChannelTabs/" + tab); }
  void OpenChannel() {
    Sit();
    OpenWindow("DarEzidoLauncherIcon");
  }
  // This one-argument form hides the fixture's own SignIn, so the call has to name DesktopTest to
  // reach the one that takes the window's path.
  void SignIn(const std::string& typed) { DesktopTest::SignIn(kChannel, typed); }
  void OpenPartnerPage() {
    OpenChannel();
    ASSERT_EQ(Do("click " + Tab("ChannelTabPartner")), "ok");
  }
};

struct SignInCase {
  const char* name;
  const char* typed;
  bool registered;
};

// The name is compared without regard to case but otherwise exactly: blanks around it are not
// trimmed, and its first word alone is not enough.
const SignInCase kSignIns[] = {
    {"MixedCase", "xSaWqQ RQLKTKNN", true},
    {"LeadingBlank", " xsawqq rqlktknn", false},
    {"TrailingBlank", "xsawqq rqlktknn ", false},
    {"AnotherName", "xsawqq", false},
};

class ChannelSignIns : public ChannelTest, public ::testing::WithParamInterface<SignInCase> {};

// Every expectation follows from the row's `registered` flag, so a refused name is also checked
// for what it must not do: store the sign-in, send the message or start the loader.
TEST_P(ChannelSignIns, OnlyTheWholeLoginNameRegistersAndWelcomesTheStreamer) {
  const SignInCase& c = GetParam();
  EnterWith({});
  OpenChannel();
  ASSERT_TRUE(Shown(In("RegisterScreen")));
  SignIn(c.typed);
  EXPECT_EQ(Shown(In("RegisterScreen")), !c.registered);
  EXPECT_EQ(Shown(In("RegisterScreen/ErrorReg")), !c.registered);
  EXPECT_EQ(Do("pref 2WatchRegister"), c.registered ? "\"Login\"" : "null");
  EXPECT_EQ(Do("pref 1"), c.registered ? "\"NewMessage\"" : "null");
  EXPECT_EQ(Shown("DarEzidoWindow/Loader"), c.registered);
  // Each app keeps its own sign-in.
  EXPECT_EQ(Do("pref DadavRegister"), "null");
  EXPECT_EQ(Do("pref ZudarudRegister"), "null");
  EXPECT_EQ(Do("pref ZuzUrurRegister"), "null");
  if (!c.registered) {
    // A refused name is wiped from the field, so the next attempt starts from empty text.
    EXPECT_EQ(Do("get " + In("RegisterScreen/LoginField") + ":InputField.text"), "\"\"");
    // Pressing the field again puts the error away.
    ASSERT_EQ(Do("type " + In("RegisterScreen/LoginField") + " x"), "ok");
    EXPECT_FALSE(Shown(In("RegisterScreen/ErrorReg")));
  }
}

// The row's name becomes the test's suffix, which the test library limits to letters, digits and
// underscores and wants unique.
INSTANTIATE_TEST_SUITE_P(Channel, ChannelSignIns, ::testing::ValuesIn(kSignIns),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ChannelTest, TheSignInHoldsAcrossARestartAndTheWindowOpensOnCategories) {
  EnterWith({});
  OpenChannel();
  SignIn("xsawqq rqlktknn");
  // No sign-in is passed here, so only the one stored by the form above can keep the form away.
  EnterWith({});
  OpenChannel();
  EXPECT_FALSE(Shown(In("RegisterScreen")));
  EXPECT_TRUE(Shown(Page("CategoriesPage")));
  EXPECT_FALSE(Shown(Page("StatisticsPage")));
  // The store's sign-in was never asked for.
  EXPECT_EQ(Do("pref DadavRegister"), "null");
}

TEST_F(ChannelTest, AFreshChannelCountsNothing) {
  EnterRegistered();
  OpenChannel();
  ASSERT_EQ(Do("click " + Tab("ChannelTabStatistics")), "ok");
  EXPECT_TRUE(Shown(Page("StatisticsPage")));
  EXPECT_FALSE(Shown(Page("CategoriesPage")));
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelViews/Value")), "0");
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelSubs/Value")), "0");
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelStreams/Value")), "0");
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelRevenue/Value")), "0.00 $");
  // Neither a partner nor in a team: no badges, no teams tab.
  EXPECT_FALSE(Shown(Tab("PartnerMark")));
  EXPECT_FALSE(Shown(Tab("TeamMark")));
  EXPECT_FALSE(Shown(Tab("ChannelTabTeams")));
}

TEST_F(ChannelTest, TheStatisticsWriteTheirNumbersWithGroups) {
  // Seven digits take two separators and four take one, while 12 stays as it is.
  EnterRegistered({"setpref Views int 1234567", "setpref Subs int 4321", "setpref StreamCount int 12"});
  OpenChannel();
  ASSERT_EQ(Do("click " + Tab("ChannelTabStatistics")), "ok");
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelViews/Value")), "1,234,567");
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelSubs/Value")), "4,321");
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelStreams/Value")), "12");
}

struct JoinCase {
  const char* name;
  int streams;
  int subs;
  const char* finger;  // the hint that runs, or "" when the channel joins
};

// The rows sit on both sides of the limits of 3 streams and 500 subscribers. With both unmet the
// streams' finger runs, which shows that the streams are looked at first.
const JoinCase kJoins[] = {
    {"TwoStreams", 2, 600, "StreamsRequirementFinger"},
    {"NoStreamsNoSubs", 0, 0, "StreamsRequirementFinger"},
    {"OneSubscriberShort", 3, 499, "SubsRequirementFinger"},
    {"JustEnough", 3, 500, ""},
};

class PartnerJoins : public ChannelTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(PartnerJoins, TheJoinButtonPointsAtTheFirstUnmetRequirementOrJoins) {
  const JoinCase& c = GetParam();
  EnterRegistered(
      {"setpref StreamCount int " + std::to_string(c.streams), "setpref Subs int " + std::to_string(c.subs)});
  OpenPartnerPage();
  const std::string join = Page("PartnerPage/ConnectToPartnerScreen/");
  EXPECT_EQ(Shown(join + "StreamsRequirement/Met"), c.streams >= 3);
  EXPECT_EQ(Shown(join + "StreamsRequirement/Unmet"), c.streams < 3);
  EXPECT_EQ(Shown(join + "SubsRequirement/Met"), c.subs >= 500);
  EXPECT_EQ(Shown(join + "SubsRequirement/Unmet"), c.subs < 500);
  ASSERT_EQ(Do("click " + join + "PartnerJoin"), "ok");
  // An empty finger marks the row that joins, and the stored status, the message, the badge, the
  // tab and the page shown must all agree with it.
  const bool joins = std::string(c.finger).empty();
  EXPECT_EQ(Do("pref Partner"), joins ? "\"true\"" : "null");
  EXPECT_EQ(Do("pref 2"), joins ? "\"NewMessage\"" : "null");
  EXPECT_EQ(Shown(Tab("PartnerMark")), joins);
  EXPECT_EQ(Shown(Tab("ChannelTabTeams")), joins);
  EXPECT_EQ(Shown(Page("PartnerPage/ConnectedPartnerScreen")), joins);
  if (joins) return;
  EXPECT_TRUE(Shown(join + c.finger));
  EXPECT_TRUE(Is("DarEzidoPartner.DeniedDelayed", "true"));
  // A second press while the finger wags changes nothing; the wag ends and the hint goes.
  ASSERT_EQ(Do("click " + join + "PartnerJoin"), "ok");
  // Long enough for the wag to run out. DeniedDelayed is true while the hint runs and must be
  // false again afterwards, and neither finger may be left showing.
  Do("step 3.5");
  EXPECT_FALSE(Shown(join + "StreamsRequirementFinger"));
  EXPECT_FALSE(Shown(join + "SubsRequirementFinger"));
  EXPECT_TRUE(Is("DarEzidoPartner.DeniedDelayed", "false"));
}

INSTANTIATE_TEST_SUITE_P(Channel, PartnerJoins, ::testing::ValuesIn(kJoins),
                         [](const auto& c) { return std::string(c.param.name); });

// The revenue shown is never more than what a payout would bring: 99.99 does not read as the
// hundred that pays out.
TEST_F(ChannelTest, BelowAHundredDollarsThereIsNoPayout) {
  // Rounding 99.999 to cents would read 100.00, so this amount tells cutting off from rounding.
  // The gauge fills by revenue over 100, here 0.99999.
  EnterRegistered({"setpref Partner string true", "setpref Revenue float 99.999"});
  OpenPartnerPage();
  const std::string connected = Page("PartnerPage/ConnectedPartnerScreen/");
  EXPECT_EQ(Text(connected + "CurrentRevenue"), "99.99 $");
  EXPECT_FALSE(Shown(Page("PartnerPage/ConnectToPartnerScreen")));
  EXPECT_FALSE(Shown(connected + "WithdrawRevenueButton"));
  EXPECT_TRUE(Is(connected + "RevenueGauge/SliderFill:Image.fillAmount", "0.99999", 1e-5));
  // The button is hidden, so the operation is called directly: it must keep the hundred dollar
  // limit by itself and leave both the revenue and the balance of 10 alone.
  Do("call DarEzidoPartner.WithdrawRevenue");
  EXPECT_TRUE(Is("DarEzido.Revenue", "99.999"));
  ASSERT_EQ(Do("click " + Tab("ChannelTabStatistics")), "ok");
  EXPECT_EQ(Text(Page("StatisticsPage/ChannelRevenue/Value")), "99.99 $");
  EXPECT_NEAR(Balance(), 10, 1e-4);
}

TEST_F(ChannelTest, ThePayoutTakesTheWholeRevenueToTheBankAndTheRevenueSurvivesARestart) {
  EnterRegistered({"setpref Partner string true", "setpref Revenue float 137.5"});
  // Neither the revenue nor the partner status is passed again, so both have to come from what was
  // stored.
  EnterWith({});
  EXPECT_TRUE(Is("DarEzido.Revenue", "137.5", 0));
  OpenPartnerPage();
  const std::string connected = Page("PartnerPage/ConnectedPartnerScreen/");
  EXPECT_EQ(Text(connected + "CurrentRevenue"), "137.50 $");
  // 137.5 out of 100 would be 1.375; the gauge stops at full.
  EXPECT_TRUE(Is(connected + "RevenueGauge/SliderFill:Image.fillAmount", "1"));
  ASSERT_EQ(Do("click " + connected + "WithdrawRevenueButton"), "ok");
  // The balance of 10 plus the whole 137.5, not just the hundred that opens the payout.
  EXPECT_NEAR(Balance(), 147.5, 1e-4);
  EXPECT_TRUE(Is("DarEzido.Revenue", "0", 0));
  EXPECT_EQ(Do("pref Revenue"), "0.0");
  EXPECT_EQ(Text(connected + "CurrentRevenue"), "0.00 $");
  EXPECT_FALSE(Shown(connected + "WithdrawRevenueButton"));
  // Paying out empties the revenue but does not end the partnership.
  EXPECT_TRUE(Shown(Tab("PartnerMark")));
}

// The tab of the page shown is lit, and only that one.
TEST_F(ChannelTest, TheTabOfThePageShownIsLit) {
  EnterRegistered();
  OpenChannel();
  // The teams tab is not in the list because a channel that is not yet a partner does not show it.
  ExpectOnlyTheOpenedTabLit({Tab("ChannelTabStatistics"), Tab("ChannelTabPartner"), Tab("ChannelTabCategories")});
}

}  // namespace
}  // namespace fl::test
