// The music service in the game scene: the player on the computer's speakers, its view on the
// computer (sign-in, song list, transport, seek and volume) and its view on the phone.
#include <string>

#include "content/assets/names.h"
#include "content/music_strings.h"
#include "content/registration_strings.h"
#include "content/song_strings.h"
#include "desktop/desktop_module.h"
#include "desktop/shell/desktop_scene.h"
#include "desktop/zudarud/zudarud_content.h"
#include "desktop/zudarud/zudarud_player.h"
#include "desktop/zudarud/zudarud_registration.h"
#include "kit/builder.h"
#include "kit/desktop_apps.h"
#include "kit/looks/phone_look.h"
#include "kit/scene_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr Color kMusicAccent = desktop::kZudarudApp.accent;
constexpr Color kMusicDark = Color::FromBytes(22, 18, 30);
constexpr Color kMusicRow = Color::FromBytes(36, 30, 48);
constexpr Color kMusicInk{1, 1, 1, 1};
constexpr Color kMusicInkDim = Color::FromBytes(186, 176, 204);
constexpr Color kMusicTrack = Color::FromBytes(70, 60, 90);
constexpr Color kMusicError = Color::FromBytes(255, 110, 120);
// The songs stand in two columns of rows a thumb can hit.
constexpr float kRowHeight = 80;
// Integer division picks the column and the remainder picks the row, so twelve songs fill both
// columns. A thirteenth would get column 12 / 6 * 0.5 = 1.0, beyond the right edge of the list.
constexpr size_t kRowsPerColumn = 6;
constexpr float kPhoneVolumeStep = 0.1f;

// Turns `track` into a slider: the fill starts with no width at the left edge, and the slider gets
// it, with the knob if there is one, as the parts it moves. Without `handle` the slider's
// `handleRect` stays null, so a caller that needs the knob has to ask for it.
Slider& MusicSlider(Ui track, bool handle) {
  track.Box(kMusicTrack);
  Ui fill = track.Child("Fill").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(0, 0).Box(kMusicAccent).Passive();
  SceneObject* knob = nullptr;
  if (handle) knob = &track.Child("Handle").Anchor(0, 0.5f).Size(26, 26).Box(kMusicInk).Passive().object();
  return track.Add<Slider>([&](Slider& s) {
    s.fillRect = &fill.object();
    s.handleRect = knob;
  });
}

// A square button placed from its parent's centre, with the glyph's style scaled from the same
// `size`. The button is returned so that the caller can chain `Calls` and keep its object.
Ui Round(Ui parent, const char* name, float x, float y, float size, const LocalText& glyph, const Color& color) {
  return parent.Child(name)
      .Anchor(0.5f, 0.5f)
      .At(x, y)
      .Size(size, size)
      .Button(color)
      .Caption(glyph, style::Glyph(size).In(kMusicInk));
}

// A `LocalText` holds one text per language; these symbols read the same in both, so each is given
// twice.
constexpr LocalText kPrev{"◀◀", "◀◀"};
constexpr LocalText kNext{"▶▶", "▶▶"};
constexpr LocalText kPlay{"▶", "▶"};
constexpr LocalText kPauseGlyph{"❚❚", "❚❚"};
constexpr LocalText kMinus{"−", "−"};
constexpr LocalText kPlus{"+", "+"};

// The sign-in over the computer's view: the login name, then the subscription's price.
void BuildMusicSignIn(Ui view, SceneObject& self, ZudarudRegistration& registration) {
  // The colours are matched by position and are all of one type, so two swapped entries would
  // still compile.
  constexpr desktop::SignInLook kLook{kMusicDark, kMusicAccent, kMusicInkDim, kMusicInk,    kMusicInk,
                                      kMusicDark, kMusicTrack,  kMusicError,  kMusicAccent, kMusicInk};
  // The price on the button is made from `kPrice`, so the caption follows when the constant
  // changes. The button finds "RegisterWithMoney" by name on `self`, which therefore has to be the
  // object that carries the registration.
  const RegistrationScreen controls = desktop::SignInScreen(
      view, text::MusicService, text::MusicPitch, kLook,
      FilledBothWays(text::MusicSubscribe, {MoneyBothWays(ZudarudRegistration::kPrice)}), self, "RegisterWithMoney");
  registration.RegisterScreen = controls.registerScreen;
  registration.field = controls.field;
  registration.ErrorReg = controls.errorReg;
  registration.Loader = controls.loader;
}

// Makes one row per song and fills the player's list with them. Sounds and covers come from
// `kSongs`, titles and artists from `kSongTexts`, paired by index alone: both tables must keep the
// same order, and the second must be at least as long as the first.
void BuildSongRows(Ui list, ZudarudPlayer& player) {
  for (size_t i = 0; i < assets::kSongs.size(); ++i) {
    const text::SongText& song = text::kSongTexts[i];
    // The division must stay in whole numbers, with the cast after it. Song 7 gives 7 / 6 = 1, so
    // column 0.5, and 7 % 6 = 1, so it sits 80 below the top as the second row of the right
    // column.
    const float column = static_cast<float>(i / kRowsPerColumn) * 0.5f;
    // The anchors span half the list; the negative width trims 8 from that, and a height of 80 - 6
    // = 74 leaves a gap of 6 between rows.
    Ui row = list.Child(std::to_string(i))
                 .Anchors({column, 1}, {column + 0.5f, 1})
                 .Pivot(0.5f, 1)
                 .At(0, -kRowHeight * static_cast<float>(i % kRowsPerColumn))
                 .Size(-8, kRowHeight - 6)
                 .Button(kMusicRow);
    Image& cover =
        row.Child("Cover").Anchor(0, 0.5f).At(8, 0).Size(52, 52).Icon(assets::kSongs[i].cover).Passive().image();
    Label& title = row.Child("Title")
                       .Anchor(0, 0.5f)
                       .At(70, 12)
                       .Size(276, 30)
                       .Words("", style::kCaption.Bold().Left().In(kMusicInk))
                       .label();
    Label& artist = row.Child("Artist")
                        .Anchor(0, 0.5f)
                        .At(70, -14)
                        .Size(276, 26)
                        .Words("", style::kFine.Left().In(kMusicInkDim))
                        .label();
    SceneObject& marker = row.Child("NowPlaying")
                              .Anchor(1, 0.5f)
                              .At(-12, 0)
                              .Size(22, 22)
                              .Box(kMusicAccent)
                              .Passive()
                              .Active(false)
                              .object();
    SceneObject& play = row.Child("Play")
                            .Anchor(1, 0.5f)
                            .At(-38, 0)
                            .Size(36, 40)
                            .Text(kPlay, style::kButton.Regular().In(kMusicInk))
                            .Active(false)
                            .object();
    // `titles` keeps an address inside the song table rather than a copy, so the table has to
    // outlive the rows. The artist is taken from the English text whatever the language.
    ZudarudContent& content = row.Add<ZudarudContent>([&](ZudarudContent& c) {
      c.img = &cover;
      c.SongClip = AudioClip::FindByName(assets::kSongs[i].sound);
      c.titles = &song.title;
      c.SongName = c.Title();
      c.ArtistName = std::string(song.artist.en);
      c.SongNameText = &title;
      c.ArtistNameText = &artist;
      c.isPlayingPos = &marker;
    });
    row.Add<ZudarudButton>([&](ZudarudButton& b) { b.Play = &play; });
    row.Calls(row.object(), "PlaySong");
    // Rows are added in table order, so a song's place in the list matches its index when the list
    // starts empty. The player keeps the component's address, not a copy.
    player.SongList.push_back(&content);
  }
}

// The computer's view: the song list, what plays, the transport and the sign-in over them; the
// window's loading overlay shows once the player has signed in.
void BuildZudarudDesktopView(Ui view, ZudarudPlayer& player) {
  Ui body = view.Child("MusicBody").Stretch().Box(kMusicDark);
  // Moved 24 to the right and made 24 narrower, the list ends exactly on the 0.64 line, where the
  // anchors of the right-hand pane begin.
  Ui list = body.Child("SongList").Anchors({0, 0}, {0.64f, 1}).Pivot(0, 1).At(24, -24).Size(-24, -150);
  BuildSongRows(list, player);
  Ui side = body.Child("NowPlaying").Anchors({0.64f, 0}, {1, 1}).Size(-24, -48);
  player.SongName =
      &side.Child("SongName").Anchor(0.5f, 1).At(0, -40).Size(420, 44).Words("", style::kButton.In(kMusicInk)).label();
  player.ArtistName = &side.Child("ArtistName")
                           .Anchor(0.5f, 1)
                           .At(0, -90)
                           .Size(420, 36)
                           .Words("", style::kLabel.In(kMusicInkDim))
                           .label();
  // Both captions are stretched over the same button, so they are legible only while one of them
  // is active. That choice is left to the holder of the two pointers.
  Ui switcher = side.Child("Output").Anchor(0.5f, 1).At(0, -160).Size(360, 72).Button(kMusicRow);
  player.PhoneImage =
      &switcher.Child("ToPhone").Stretch().Text(text::MusicToPhone, style::kLabel.In(kMusicInk)).object();
  player.DesktopImage =
      &switcher.Child("ToSpeakers").Stretch().Text(text::MusicToSpeakers, style::kLabel.In(kMusicInk)).object();
  // Bound through a member pointer, so a renamed method fails to compile here; the bindings made
  // with a quoted name give no such help.
  switcher.Calls(player, &ZudarudPlayer::SwitchPlatform);
  side.Child("VolumeCaption")
      .Anchor(0.5f, 1)
      .At(0, -250)
      .Size(360, 34)
      .Text(text::MusicVolume, style::kCaption.In(kMusicInkDim));
  Slider& volume = MusicSlider(side.Child("VolumeSlider").Anchor(0.5f, 1).At(0, -290).Size(320, 16), true);
  // The value is set silently and before the binding is added, so building the view does not call
  // `VolumeChange` on a player whose fields are only partly filled.
  volume.SetValueWithoutNotify(1);
  volume.onValueChanged.AddBinding(player.object(), "VolumeChange");
  player.VolumeSlider = &volume;
  Ui controls = body.Child("PlayerButtons").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 130);
  // The slider's right edge lies 260 - 24 = 236 from the strip's right side and the time label's
  // left edge 16 + 190 = 206 from it, which leaves 30 between them. Widening either one uses up
  // that gap.
  Slider& seek = MusicSlider(
      controls.Child("PlayLengthValue").Anchors({0, 1}, {1, 1}).Pivot(0, 1).At(24, -10).Size(-260, 14), true);
  seek.SetWholeNumbers(true);
  seek.object().AddComponent<ZudarudSeek>();
  player.PlayLengthValue = &seek;
  // Relies on the slider having been made with a handle; otherwise this would be null.
  player.RewindHandle = seek.handleRect;
  player.SongTime = &controls.Child("SongTime")
                         .Anchor(1, 1)
                         .Pivot(1, 1)
                         .At(-16, -2)
                         .Size(190, 30)
                         .Words("", style::kCaption.Right().In(kMusicInkDim))
                         .label();
  SceneObject& self = player.object();
  // One handler serves both directions: the step is -1 here and 1 on the next button.
  Round(controls, "SongPrevious", -110, -20, 70, kPrev, kMusicRow).Calls(self, "NextSong", Value(-1));
  // Play and pause share one spot and one size, and both call "Pause", so that handler has to work
  // as a toggle. The pause button starts hidden, which leaves a single button showing at first.
  player.PlayButton = &Round(controls, "SongPlayButton", 0, -20, 84, kPlay, kMusicAccent).Calls(self, "Pause").object();
  player.PauseButton =
      &Round(controls, "SongPauseButton", 0, -20, 84, kPauseGlyph, kMusicAccent).Calls(self, "Pause").object();
  player.PauseButton->SetActive(false);
  Round(controls, "SongNext", 110, -20, 70, kNext, kMusicRow).Calls(self, "NextSong", Value(1));
  // The whole strip starts hidden; the player gets it as `PlayerButtons` so that it can be shown
  // later.
  controls.Active(false);
  player.PlayerButtons = &controls.object();
  // The sign-in comes after the body so that it lies over the list and the transport. The
  // registration sits on the view's own object, the same one passed as `self` for the button's
  // call by name.
  ZudarudRegistration& registration = view.Add<ZudarudRegistration>();
  BuildMusicSignIn(view, view.object(), registration);
}

// Fills the player's phone fields with a second set of controls. The buttons call the same player
// object as the computer's view, so neither view keeps a playing state of its own here.
void BuildPhoneView(Ui content, ZudarudPlayer& player) {
  Ui view = content.Child("MusicPhone").Stretch().Box(kMusicDark);
  // Shows the first song's cover until another is set, so the song table must not be empty.
  player.PhoneArtImage =
      &view.Child("PhoneCover").Anchor(0.5f, 1).At(0, -24).Size(320, 320).Icon(assets::kSongs[0].cover).image();
  player.PhoneSongName = &view.Child("PhoneSongName")
                              .Anchor(0.5f, 1)
                              .At(0, -358)
                              .Size(440, 44)
                              .Words("", style::kButtonLarge.In(kMusicInk))
                              .label();
  player.PhoneArtistName = &view.Child("PhoneArtistName")
                                .Anchor(0.5f, 1)
                                .At(0, -405)
                                .Size(440, 32)
                                .Words("", style::kBody.In(kMusicInkDim))
                                .label();
  // Only displays progress: it has no knob and takes no input, so seeking is left to the
  // computer's slider.
  Slider& progress = MusicSlider(view.Child("PhoneSlider").Anchor(0.5f, 1).At(0, -450).Size(400, 12), false);
  progress.interactable = false;
  player.PhoneSlider = &progress;
  player.PhoneSongTime = &view.Child("PhoneSongTime")
                              .Anchor(0.5f, 1)
                              .At(0, -468)
                              .Size(400, 52)
                              .Words("", style::kCaption.In(kMusicInkDim))
                              .label();
  SceneObject& self = player.object();
  Ui transport = view.Child("Transport").Anchor(0.5f, 0).At(0, 104).Size(440, 110);
  Round(transport, "PhonePrevious", -130, 0, 80, kPrev, kMusicRow).Calls(self, "NextSong", Value(-1));
  player.PhonePlayButton =
      &Round(transport, "PhonePlayButton", 0, 0, 100, kPlay, kMusicAccent).Calls(self, "Pause").object();
  player.PhonePauseButton =
      &Round(transport, "PhonePauseButton", 0, 0, 100, kPauseGlyph, kMusicAccent).Calls(self, "Pause").object();
  player.PhonePauseButton->SetActive(false);
  Round(transport, "PhoneNext", 130, 0, 80, kNext, kMusicRow).Calls(self, "NextSong", Value(1));
  Ui bottom = view.Child("Bottom").Anchor(0.5f, 0).At(0, 24).Size(440, 64);
  // Volume on the phone changes by signed steps, -0.1 here and 0.1 on the other button, instead of
  // by dragging.
  Round(bottom, "VolumeDown", -170, 0, 64, kMinus, kMusicRow)
      .Calls(self, "PhoneVolumeChange", Value(-kPhoneVolumeStep));
  Round(bottom, "VolumeUp", 170, 0, 64, kPlus, kMusicRow).Calls(self, "PhoneVolumeChange", Value(kPhoneVolumeStep));
  // The volume buttons' inner edges lie 170 - 32 = 138 from the centre and this button reaches
  // 115, leaving 23 free on each side.
  Ui switcher = bottom.Child("PhoneOutput").Anchor(0.5f, 0.5f).Size(230, 64).Button(kMusicRow);
  player.PhonePhoneImage =
      &switcher.Child("ToPhone").Stretch().Text(text::MusicToPhone, style::kCaption.In(kMusicInk)).object();
  player.PhoneDesktopImage =
      &switcher.Child("ToSpeakers").Stretch().Text(text::MusicToSpeakers, style::kCaption.In(kMusicInk)).object();
  switcher.Calls(self, "SwitchPlatform");
  // Starts at full like the computer's slider, but hidden and closed to input; the player holds it
  // and can show it as a readout.
  Slider& volume = MusicSlider(view.Child("PhoneVolumeSlider").Anchor(0.5f, 0).At(0, 224).Size(360, 14), false);
  volume.SetValueWithoutNotify(1);
  volume.interactable = false;
  volume.object().SetActive(false);
  player.PhoneVolumeSlider = &volume;
}

// The player plays from the computer's speakers: heard in the room until the sound is moved to
// the phone.
ZudarudPlayer& BuildPlayer(SceneParts& parts) {
  SceneObject* computer = parts.Get(key::kComputer);
  // Without a computer on the board the speakers become an object of their own in the world, so
  // the player still gets a source.
  SceneObject& speakers = computer ? computer->AddChild("MusicSpeakers") : parts.world().CreateObject("MusicSpeakers");
  speakers.SetLocalPosition({0, 1.0f, 0});
  AudioSource& source = speakers.AddComponent<AudioSource>([](AudioSource& s) {
    // Nothing may sound until a song is chosen.
    s.SetPlayOnAwake(false);
    s.SetMinDistance(1.5f);
    s.SetMaxDistance(14);
  });
  // The player is an object of its own: the source answers "Pause" and "Play" by itself too.
  return parts.world().CreateObject("ZudarudPlayer").AddComponent<ZudarudPlayer>([&](ZudarudPlayer& p) {
    p.aSource = &source;
  });
}

// The player comes first because both views write their controls into it. The window, the phone
// app and the icon are looked up on the board, so they must be there before this part is built; a
// missing window or app just skips its view. The player and its speakers are then put on the board
// for other parts to find.
void BuildMusic(SceneParts& parts) {
  ZudarudPlayer& player = BuildPlayer(parts);
  if (SceneObject* window = parts.Get(*desktop::kZudarudApp.window)) BuildZudarudDesktopView(Ui(*window), player);
  if (SceneObject* app = parts.Get(key::kMusicApp)) BuildPhoneView(Ui(*app), player);
  // Unlike the views this has no check, so the icon may be null.
  player.PhoneLaunchIcon = parts.Get(key::kMusicIcon);
  parts.Put(key::kMusicPlayer, player.object());
  if (player.aSource) parts.Put(key::kMusicSpeakers, player.aSource->object());
}

}  // namespace

const ScenePart kMusicPart{"music", BuildMusic, nullptr};

}  // namespace fl
