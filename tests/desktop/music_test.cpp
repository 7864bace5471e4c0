// The music service: signing up with the login name and its price, the song labels and the
// turn to the next song a second before the end, previous and next around the list, play before
// any choice, the phone's volume bar, and the sound moved between the speakers and the phone
// (by the switch and by a crash).
#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/zudarud/zudarud_content.h"
#include "desktop/zudarud/zudarud_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/input_field.h"
#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

constexpr char kView[] = "ZudarudWindow/Content";

// Fixture for the music service, used both from its window on the computer and from the phone.
// Most tests begin with SignUpAndOpen, because the song list and the phone's icon can be used only
// after signing up.
class MusicTest : public DesktopTest {
 protected:
  void SetUp() override {
    // Takes the place of the base SetUp instead of adding to it, because the game has to start
    // with these preferences. The wrapper is needed since a fatal failure inside EnterGameAfter
    // would otherwise end only that helper.
    ASSERT_NO_FATAL_FAILURE(EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed",
                                            "setpref 0 string readed", "setpref Zudarud_Downloaded string true"}));
    Do("step 2");
  }
  void OpenMusic() {
    Sit();
    OpenWindow("ZudarudLauncherIcon");
  }
  // The full path keeps lookups inside this window; names such as RegisterScreen occur under the
  // store's window too.
  std::string In(const std::string& part) { return std::string(kView) + "/" + part; }
  // Hides the base version with two arguments, which is why that one is called by its qualified
  // name.
  void SignIn(const std::string& typed) { DesktopTest::SignIn(kView, typed); }
  // Leaves the window open on the song list. The 100 covers the price of 9.99 with money to spare.
  void SignUpAndOpen() {
    Do("set BankPhone.Balance 100");
    OpenMusic();
    SignIn("xsawqq rqlktknn");
    Do("step 1.5");
  }
  // Rows count from 0 and their objects are named by that number. The 0.2 seconds stay in the
  // song's position, so a test that then steps 5 reads about 5.2.
  void PlayRow(int row) {
    ASSERT_EQ(Do("click " + In("MusicBody/SongList/" + std::to_string(row))), "ok");
    Do("step 0.2");
  }
  int Current() { return Value::parse(Do("get ZudarudPlayer.CurrentSongState")).get<int>(); }
  float Position() { return Player()->aSource->playbackTime(); }
  static ::fl::ZudarudPlayer* Player() { return ::fl::ZudarudPlayer::Instance(); }
  // The phone's music icon, which waits on the home screen while the phone is put away.
  bool IconShown() { return world().Find("MusicIcon")->activeSelf(); }
  // Pads the seconds to two digits but not the minutes: 65 gives 1:05 and 200 gives 3:20.
  static std::string Clock(int seconds) {
    const std::string s = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (s.size() < 2 ? "0" : "") + s;
  }
  // Cuts off the fraction, as the labels show whole seconds.
  int Length(int row) { return static_cast<int>(Player()->SongList[static_cast<size_t>(row)]->SongClip->length()); }
};

// One attempt to sign up: what is typed and owned, then whether it succeeds, the balance left, and
// whether the name error shows.
struct SignUp {
  const char* name;
  const char* typed;
  float balance;
  bool registered;
  float after;
  bool wrongName;
};

// The price is 9.99, so 50 leaves 40.01 and 9.98 is refused with the balance untouched. Case
// doesn't matter in the name, but a trailing blank does. Both rows with a wrong name have money
// enough, so the name alone is the cause.
const SignUp kSignUps[] = {
    {"MixedCaseWithExactlyThePrice", "XsawQQ RQLKTKNN", 9.99f, true, 0, false},
    {"PlentyOfMoney", "xsawqq rqlktknn", 50, true, 40.01f, false},
    {"ACentShort", "xsawqq rqlktknn", 9.98f, false, 9.98f, false},
    {"TrailingBlank", "xsawqq rqlktknn ", 50, false, 50, true},
    {"SomeoneElse", "flatlife", 50, false, 50, true},
};

class MusicSignUps : public MusicTest, public ::testing::WithParamInterface<SignUp> {};

TEST_P(MusicSignUps, TheLoginNameAndThePriceLetThePlayerIn) {
  const SignUp& c = GetParam();
  // to_string writes six decimals, so 9.99f goes over as 9.990000 and still meets the price.
  Do("set BankPhone.Balance " + std::to_string(c.balance));
  OpenMusic();
  ASSERT_TRUE(Shown(In("RegisterScreen")));
  EXPECT_FALSE(IconShown());
  SignIn(c.typed);
  EXPECT_NEAR(Balance(), c.after, 1e-4);
  // The reply is JSON: a stored string comes back in its quotes, a missing one as null.
  EXPECT_EQ(Do("pref ZudarudRegister"), c.registered ? "\"Login\"" : "null");
  EXPECT_EQ(Shown(In("RegisterScreen")), !c.registered);
  EXPECT_EQ(IconShown(), c.registered);
  EXPECT_EQ(Shown(In("RegisterScreen/ErrorReg")), c.wrongName);
  // A wrong name also empties the field; for the other refusal its content is not checked.
  if (c.wrongName) {
    EXPECT_EQ(Do("get " + In("RegisterScreen/LoginField") + ":InputField.text"), "\"\"");
  }
  // The money alert belongs to a correct name with too little money; a wrong name must not raise
  // it.
  EXPECT_EQ(Alerted("Not enough money"), !c.registered && !c.wrongName);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicSignUps, ::testing::ValuesIn(kSignUps),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(MusicTest, TheSignInStaysDoneAcrossARestart) {
  SignUpAndOpen();
  // Starts again with no new preferences, so the icon can come only from what signing up has
  // saved. It is checked before the window opens, which could otherwise have brought it up.
  EnterGameAfter({});
  Do("step 2");
  EXPECT_TRUE(IconShown());
  OpenMusic();
  EXPECT_FALSE(Shown(In("RegisterScreen")));
}

TEST_F(MusicTest, TheLabelsCountMinutesAndSecondsOfTheSongAndItsLength) {
  SignUpAndOpen();
  EXPECT_FALSE(Shown(In("MusicBody/PlayerButtons")));
  PlayRow(2);
  EXPECT_TRUE(Shown(In("MusicBody/PlayerButtons")));
  // The song must run past 66 seconds, or the next one would take over before the reading at 65.
  const int length = Length(2);
  Do("step 5");  // five seconds in, and a little
  EXPECT_EQ(Text("SongTime"), Clock(5) + " / " + Clock(length));
  Do("step 60");
  EXPECT_EQ(Text("SongTime"), Clock(65) + " / " + Clock(length));
  // The phone's label breaks the line where the window's has a slash.
  EXPECT_EQ(Text("PhoneSongTime"), Clock(65) + "\n " + Clock(length));
  EXPECT_EQ(Text("SongName"), Text(In("MusicBody/SongList/2/Title")));
  EXPECT_TRUE(Shown(In("MusicBody/SongList/2/NowPlaying")));
}

TEST_F(MusicTest, TheNextSongStartsASecondBeforeTheEnd) {
  SignUpAndOpen();
  PlayRow(0);
  const int length = Length(0);
  const std::string seek = In("MusicBody/PlayerButtons/PlayLengthValue");
  // The slider is pressed, moved and released as a pointer would do it, because the label is
  // checked while it is still held.
  ASSERT_EQ(Do("down " + seek), "ok");
  ASSERT_EQ(Do("slide " + seek + " " + std::to_string(length - 2)), "ok");
  Do("step 0.15");
  EXPECT_EQ(Text("SongTime"), Clock(length - 2) + " / " + Clock(length)) << "the label follows the held slider";
  ASSERT_EQ(Do("up " + seek), "ok");
  // Counted from the release at length - 2, 0.8 seconds reach about length - 1.2, short of the
  // turn; 0.4 more reach length - 0.8.
  Do("step 0.8");
  EXPECT_EQ(Current(), 0);
  Do("step 0.4");  // past length - 1
  EXPECT_EQ(Current(), 1);
  // The next song begins at its own start and doesn't take over the position the slider was set
  // to.
  EXPECT_LT(Position(), 0.5f);
}

// A song of exactly 200 seconds in the first row: its length reads 3:20, and the next song starts
// when the position reaches 199.
TEST_F(MusicTest, ATwoHundredSecondSongReadsThreeTwentyAndEndsAt199) {
  SignUpAndOpen();
  // Silence, made on demand: 22050 * 200 samples in one channel at 22050 a second are 200 seconds.
  // Being static, it is registered once per process even if the test is repeated.
  static AudioClip* song = AudioClip::Register(
      "test song of 200 s", AudioClipData::Streamed(22050, 1, 22050 * 200, [](size_t, size_t count, int16_t* out) {
        std::fill(out, out + count, int16_t{0});
        return true;
      }));
  // Swapped in before the row is clicked, so that playback starts with this clip and its length.
  Player()->SongList[0]->SongClip = song;
  PlayRow(0);
  Do("step 5");
  EXPECT_EQ(Text("SongTime"), "0:05 / 3:20");
  Do("step 60");
  EXPECT_EQ(Text("SongTime"), "1:05 / 3:20");
  const std::string seek = In("MusicBody/PlayerButtons/PlayLengthValue");
  ASSERT_EQ(Do("down " + seek), "ok");
  ASSERT_EQ(Do("slide " + seek + " 198"), "ok");
  ASSERT_EQ(Do("up " + seek), "ok");
  // From 198 this reaches about 198.85, still the first song; the next 0.3 pass 199.
  Do("step 0.85");
  EXPECT_EQ(Current(), 0);
  Do("step 0.3");
  EXPECT_EQ(Current(), 1);
}

// A length set from outside at the smallest int is no song to count down to: the player moves on
// to the next song, and nothing overflows on the way.
TEST_F(MusicTest, ALengthAtTheSmallestIntMovesOnWithoutOverflow) {
  SignUpAndOpen();
  PlayRow(0);
  ASSERT_EQ(Do("set ZudarudPlayer._songLength -2147483648"), "ok");
  Do("step 0.2");
  EXPECT_EQ(Current(), 1);
}

// Starting at row 0, one step back has to wrap to the last row and one step forward has to wrap to
// the first, so both ends are covered in two clicks.
TEST_F(MusicTest, PreviousAndNextGoRoundTheList) {
  SignUpAndOpen();
  PlayRow(0);
  const int last = static_cast<int>(Player()->SongList.size()) - 1;
  ASSERT_EQ(Do("click " + In("MusicBody/PlayerButtons/SongPrevious")), "ok");
  EXPECT_EQ(Current(), last);
  EXPECT_TRUE(Shown(In("MusicBody/SongList/" + std::to_string(last) + "/NowPlaying")));
  // The mark moves with the song instead of being added to a second row.
  EXPECT_FALSE(Shown(In("MusicBody/SongList/0/NowPlaying")));
  ASSERT_EQ(Do("click " + In("MusicBody/PlayerButtons/SongNext")), "ok");
  EXPECT_EQ(Current(), 0);
}

// On the phone, where play is there from the start: it starts the first song, then pauses and
// resumes it.
// Seeking in a paused song moves it and keeps it paused; the next press of play plays it.
TEST_F(MusicTest, ASeekWhilePausedStaysPaused) {
  SignUpAndOpen();
  PlayRow(0);
  ASSERT_EQ(Do("click SongPauseButton"), "ok");
  ASSERT_FALSE(Player()->aSource->isPlaying());
  const std::string seek = In("MusicBody/PlayerButtons/PlayLengthValue");
  ASSERT_EQ(Do("down " + seek), "ok");
  ASSERT_EQ(Do("slide " + seek + " 20"), "ok");
  ASSERT_EQ(Do("up " + seek), "ok");
  Do("step 0.5");
  EXPECT_FALSE(Player()->aSource->isPlaying());
  EXPECT_TRUE(Shown("SongPlayButton"));
  EXPECT_FALSE(Shown("SongPauseButton"));
  EXPECT_NEAR(Position(), 20, 0.1f);
  ASSERT_EQ(Do("click SongPlayButton"), "ok");
  EXPECT_TRUE(Player()->aSource->isPlaying());
  EXPECT_TRUE(Shown("SongPauseButton"));
  EXPECT_NEAR(Position(), 20, 0.1f);
}

// On the phone, where play is there from the start: it starts the first song, then pauses and
// resumes it.
TEST_F(MusicTest, PlayBeforeAnyChoiceStartsTheFirstSong) {
  SignUpAndOpen();
  // Leaves the computer first; the phone is then opened and unlocked before its icon can be used.
  Press("esc");
  Do("step 0.5");
  OpenPhone();
  Unlock();
  OpenApp("MusicIcon");
  ASSERT_EQ(Do("click PhonePlayButton"), "ok");
  EXPECT_EQ(Current(), 0);
  EXPECT_TRUE(Player()->aSource->isPlaying());
  EXPECT_EQ(Text("PhoneSongName"), Text(In("MusicBody/SongList/0/Title")));
  ASSERT_EQ(Do("click PhonePauseButton"), "ok");
  EXPECT_FALSE(Player()->aSource->isPlaying());
  // Play and pause take turns: the play button is back once the song is paused, and the next click
  // relies on that.
  EXPECT_TRUE(Shown("PhonePlayButton"));
  ASSERT_EQ(Do("click PhonePlayButton"), "ok");
  EXPECT_TRUE(Player()->aSource->isPlaying());
}

TEST_F(MusicTest, ThePhoneVolumeBarStaysThreeSecondsAfterTheLastPress) {
  SignUpAndOpen();
  Press("esc");
  Do("step 0.5");
  OpenPhone();
  Unlock();
  OpenApp("MusicIcon");
  ASSERT_EQ(Do("click VolumeUp"), "ok");
  // VolumeUp ends at the top, 1, so the single step down that follows must read 0.9.
  EXPECT_FLOAT_EQ(Player()->aSource->volume(), 1);
  EXPECT_TRUE(Shown("PhoneVolumeSlider"));
  Do("step 2");
  ASSERT_EQ(Do("click VolumeDown"), "ok");
  EXPECT_NEAR(Player()->aSource->volume(), 0.9f, 1e-5);
  // This is 4.9 seconds after the first press but 2.9 after the second, so the bar is still up
  // only because the second press began the three seconds anew. 0.2 more make 3.1.
  Do("step 2.9");
  EXPECT_TRUE(Shown("PhoneVolumeSlider"));
  Do("step 0.2");
  EXPECT_FALSE(Shown("PhoneVolumeSlider"));
  // The slider in the computer's window follows a change made on the phone.
  EXPECT_NEAR(Number(In("MusicBody/NowPlaying/VolumeSlider") + ":Slider.value"), 0.9f, 1e-5);
}

// The game starts with the sound on the phone; the switch takes it to the speakers, in the
// room, and a crash brings it back to the phone.
TEST_F(MusicTest, TheSoundMovesBetweenTheSpeakersAndThePhone) {
  SignUpAndOpen();
  PlayRow(1);
  EXPECT_EQ(Do("get ZudarudPlayer.InDesktop"), "false");
  // The blend goes with the output: 0 on the phone, 1 from the speakers.
  EXPECT_FLOAT_EQ(Player()->aSource->spatialBlend(), 0);
  ASSERT_EQ(Do("click " + In("MusicBody/NowPlaying/Output")), "ok");
  EXPECT_EQ(Do("get ZudarudPlayer.InDesktop"), "true");
  EXPECT_FLOAT_EQ(Player()->aSource->spatialBlend(), 1);
  EXPECT_TRUE(Shown(In("MusicBody/NowPlaying/Output/ToPhone")));
  ASSERT_EQ(Do("call DesktopEvents.BlueScreenEvent"), "ok");
  EXPECT_EQ(Do("get ZudarudPlayer.InDesktop"), "false");
  EXPECT_FLOAT_EQ(Player()->aSource->spatialBlend(), 0);
  // A second crash, with the sound already on the phone, tells setting the output from flipping
  // it: a flip would send it back to the speakers.
  ASSERT_EQ(Do("call DesktopEvents.BlueScreenEvent"), "ok");
  EXPECT_EQ(Do("get ZudarudPlayer.InDesktop"), "false") << "a crash leaves music on the phone where it is";
  EXPECT_TRUE(Player()->aSource->isPlaying());
}

TEST_F(MusicTest, TheSongsAreTitledInRussianToo) {
  // Enters the game again over the one from SetUp, changing the language alone; the downloaded app
  // carries over, and SignUpAndOpen needs its icon.
  EnterGameAfter({LanguageLine(1)});
  Do("step 2");
  SignUpAndOpen();
  EXPECT_EQ(Text(In("MusicBody/SongList/0/Title")), "Утренний кофе");
  // The sign-up screen is hidden by now, but its text can still be read. The service's name stays
  // in Latin letters.
  EXPECT_EQ(Text(In("RegisterScreen/Title")), "Zudarud");
}

}  // namespace
}  // namespace fl::test
