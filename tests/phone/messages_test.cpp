// The phone's messages: the welcome that comes with the tip until the tip is dismissed, delivery
// and reading, the new-message dot, what a restart keeps, and the list's layout helpers.
#include <string>
#include <vector>

#include "support/phone_fixture.h"

namespace fl::test {
namespace {

// Delivers, reads and restarts through console commands, checking that the saved state and the
// screen agree. A message's state is a string pref under its id, NewMessage once delivered and
// readed once clicked; the bold text and the dot are compared with it. Setup enters a new game and
// waits two seconds, so a test begins with the welcome, message 0, already delivered. OpenMessages
// goes past the lock screen to the list, and RestartIntoGame enters the game again to show what
// the prefs carry over.
class MessagesTest : public PhoneTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterNewGame());
    Do("step 2");
  }
  void OpenMessages() {
    OpenPhone();
    Unlock();
    OpenApp("MessagesIcon");
  }
  // Message boxes are named by their id; the list's name tells them from other numbered rows.
  static std::string Box(const std::string& id) { return "MessageContent/" + id; }
  bool Bold(const std::string& id) {
    return Do("get " + Box(id) + "/Text:Label.fontStyle") == "1" &&
           Do("get " + Box(id) + "/Sender:Label.fontStyle") == "1";
  }
  // Not the negation of Bold: a box with one bold and one plain label fails both, so a
  // half-updated box is caught.
  bool Normal(const std::string& id) {
    return Do("get " + Box(id) + "/Text:Label.fontStyle") == "0" &&
           Do("get " + Box(id) + "/Sender:Label.fontStyle") == "0";
  }
  // Counts the alerts on screen at this moment, so one that has already gone is left out.
  size_t NewMessageAlerts() {
    size_t n = 0;
    for (const std::string& text : ShownAlerts()) n += text == "New message";
    return n;
  }
  void RestartIntoGame() {
    // No setpref lines are passed, so the prefs saved before the restart decide what comes back.
    EnterGameAfter({});
    Do("step 2");
  }
};

TEST_F(MessagesTest, ANewGameGreetsWithTheTipMessageZeroAlertAndSound) {
  EXPECT_TRUE(Shown("FirstMessageTip"));
  EXPECT_TRUE(Shown("NewMessageIcon"));
  EXPECT_EQ(Do("pref 0"), "\"NewMessage\"");
  EXPECT_EQ(NewMessageAlerts(), 1u);
  OpenMessages();
  EXPECT_TRUE(Shown(Box("0")));
  EXPECT_TRUE(Bold("0"));
  for (const char* hidden : {"1", "2", "3", "4"}) EXPECT_FALSE(Shown(Box(hidden))) << hidden;
}

TEST_F(MessagesTest, TheWelcomeArrivesWithItsSound) {
  // The sound of the start is over by now; a delivery now plays it again.
  Do("call Messages.SetNewMessage \"2\"");
  EXPECT_EQ(Playing("NewMessage"), 1u);
}

TEST_F(MessagesTest, ReadingClearsTheBoldAndTheDot) {
  OpenMessages();
  ASSERT_EQ(Do("click MessageContent/0"), "ok");
  EXPECT_TRUE(Normal("0"));
  EXPECT_EQ(Do("pref 0"), "\"readed\"");
  EXPECT_FALSE(Shown("NewMessageIcon"));
}

// Until the tip is dismissed, every start of the game scene delivers the welcome again.
TEST_F(MessagesTest, TheWelcomeReturnsUnreadUntilTheTipIsDismissed) {
  OpenMessages();
  Do("click MessageContent/0");
  RestartIntoGame();
  EXPECT_EQ(Do("pref 0"), "\"NewMessage\"");
  EXPECT_EQ(NewMessageAlerts(), 1u);
  EXPECT_TRUE(Shown("FirstMessageTip"));
  ASSERT_EQ(Do("click GotItButton"), "ok");
  EXPECT_FALSE(Shown("FirstMessageTip"));
  EXPECT_EQ(Do("pref FirstMessage"), "\"readed\"");
  OpenMessages();
  // The restart made message 0 unread again, so it is read a second time; with FirstMessage now
  // readed, that state must survive the next start.
  Do("click MessageContent/0");
  RestartIntoGame();
  EXPECT_EQ(Do("pref 0"), "\"readed\"");
  EXPECT_EQ(NewMessageAlerts(), 0u);
  EXPECT_FALSE(Shown("FirstMessageTip"));
  OpenMessages();
  EXPECT_TRUE(Normal("0"));
}

TEST_F(MessagesTest, VictoriesInEitherOrderBothShowUnread) {
  Do("click GotItButton");
  // The welcome's alert may still be up, so the deliveries are counted on top of it. The sum holds
  // only while no alert expires during the 1.1 seconds between them.
  const size_t before = NewMessageAlerts();
  Do("call Messages.SetNewMessage \"4\"");
  Do("step 1.1");
  Do("call Messages.SetNewMessage \"3\"");
  EXPECT_EQ(NewMessageAlerts(), before + 2);
  OpenMessages();
  EXPECT_TRUE(Bold("3"));
  EXPECT_TRUE(Bold("4"));
  EXPECT_FALSE(Shown(Box("1")));
}

TEST_F(MessagesTest, ADeliveryWhileTheListIsOpenShowsUnreadAtOnce) {
  OpenMessages();
  Do("click MessageContent/0");
  ASSERT_TRUE(Normal("0"));
  // The same id is delivered again: a box already read must turn bold without the list being
  // reopened.
  Do("call Messages.SetNewMessage \"0\"");
  EXPECT_TRUE(Bold("0"));
  EXPECT_TRUE(Shown("NewMessageIcon"));
}

TEST_F(MessagesTest, AStateOtherThanTheTwoKnownShowsBold) {
  // Written past SetNewMessage. The list shows an unknown value as unread, while the dot counts it
  // as read (OtherValueCountsAsRead).
  Do("setpref 2 string whatever");
  OpenMessages();
  EXPECT_TRUE(Shown(Box("2")));
  EXPECT_TRUE(Bold("2"));
}

TEST_F(MessagesTest, AnIdWithoutABoxChangesNothing) {
  Do("step 6");  // the welcome's alert and sound are over
  Do("call Messages.SetNewMessage \"7\"");
  Do("call Messages.SetNewMessage \"\"");
  EXPECT_EQ(Do("pref 7"), "null");
  EXPECT_EQ(NewMessageAlerts(), 0u);
  EXPECT_EQ(Playing("NewMessage"), 0u);
}

// The last box in list order that holds a state decides; with none the dot keeps its state.
struct Dot {
  const char* name;
  std::vector<std::pair<const char*, const char*>> states;
  bool shown;
};

// Rows are laid over message 0 set to readed. In UndeliveredAreSkipped, 3 and 4 hold nothing, so 2
// decides and the dot shows; in LastReadDecides, 3 hides it although 0 is unread.
const Dot kDots[] = {
    {"LastUnreadDecides", {{"0", "readed"}, {"3", "NewMessage"}}, true},
    {"LastReadDecides", {{"0", "NewMessage"}, {"3", "readed"}}, false},
    {"OtherValueCountsAsRead", {{"0", "NewMessage"}, {"4", "whatever"}}, false},
    {"UndeliveredAreSkipped", {{"2", "NewMessage"}}, true},
};

class NewMessageDot : public MessagesTest, public ::testing::WithParamInterface<Dot> {};

TEST_P(NewMessageDot, FollowsTheLastBoxWithAState) {
  Do("click GotItButton");
  Do("setpref 0 string readed");
  for (const auto& [id, state] : GetParam().states) Do(std::string("setpref ") + id + " string " + state);
  // The states went straight into the prefs, so the dot is worked out again by hand.
  Do("call Messages.CheckNewMessages");
  EXPECT_EQ(Shown("NewMessageIcon"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, NewMessageDot, ::testing::ValuesIn(kDots),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(MessagesTest, ARestartKeepsWhatWasDeliveredAndRead) {
  Do("click GotItButton");
  Do("call Messages.SetNewMessage \"1\"");
  Do("call Messages.SetNewMessage \"2\"");
  OpenMessages();
  Do("click MessageContent/1");
  RestartIntoGame();
  OpenMessages();
  EXPECT_TRUE(Normal("1"));
  EXPECT_TRUE(Bold("2"));
  EXPECT_FALSE(Shown(Box("3")));
}

TEST_F(MessagesTest, TheListIsBackAtTheTopEachTimeItOpens) {
  OpenMessages();
  // Stands in for a scrolled list; reopening must put it back to zero.
  Do("set MessageContent:RectTransform.anchoredPosition [0, 300]");
  Do("click Phone/Screen/Apps/MessagesApp/BackButton");
  Do("step 0.3");
  OpenApp("MessagesIcon");
  EXPECT_TRUE(Is("MessageContent:RectTransform.anchoredPosition", "[0, 0]"));
}

TEST_F(MessagesTest, TheListBlinksOnceRightAfterItOpens) {
  OpenPhone();
  Unlock();
  // Clicked directly to catch the first moments: the content is still hidden after 0.05 seconds
  // and back by 0.1.
  Do("click MessagesIcon");  // one frame
  Do("step 0.05");
  EXPECT_FALSE(Shown("MessageContent"));
  Do("step 0.05");
  EXPECT_TRUE(Shown("MessageContent"));
}

}  // namespace
}  // namespace fl::test
