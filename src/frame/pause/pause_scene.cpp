// The pause screen of the game scene, with the settings panel that slides in and the loading
// screen that leads back to the title.
#include "content/save_strings.h"
#include "frame/frame_module.h"
#include "frame/loading_scene.h"
#include "frame/pause/pause.h"
#include "kit/builder.h"
#include "kit/scene_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"
#include "ui/disable_all_when_disable.h"

namespace fl {
namespace {

// Below the loading screen's layer of 100, so that the loading screen covers the pause screen when
// it is shown from it.
constexpr int kPauseLayer = 50;
constexpr char kWebsite[] = "https://www.example.org/flatlife";
// Same red, green and blue as the shown shade, so the fade changes only the opacity and the tint
// stays put.
constexpr Color kShadeHidden{0.02f, 0.03f, 0.06f, 0};
constexpr Color kShadeShown{0.02f, 0.03f, 0.06f, 0.78f};
constexpr float kButtonWidth = 460;
constexpr float kButtonHeight = 84;
constexpr float kSettingsAway = -2200;  // where the pause screen slides it away to

const TextStyle kTitle = style::kDisplay;
const TextStyle kPauseButtonText = style::kSubheading.Regular();

// Makes one full-width button without any action; the caller adds what it does. The rows are
// spaced 104 apart, which leaves 20 units between buttons 84 high.
Ui MenuButton(Ui panel, const char* name, const LocalText& caption, float y, const Color& color) {
  return panel.Child(name)
      .Anchor(0.5f, 1)
      .At(0, y)
      .Size(kButtonWidth, kButtonHeight)
      .Button(color, Feedback::SoundOnly)
      .Caption(caption, kPauseButtonText);
}

// The position file's two buttons share a row; what they did shows in the note beneath the panel.
SceneObject& SavePositionButtons(Ui panel, Ui screen, float y) {
  // Two halves of (460 - 16) / 2 = 222 units, centred 119 to either side of the middle, cover -230
  // to -8 and 8 to 230. The pair thus keeps the outer edges of a full button with a gap of 16
  // between.
  constexpr float kHalf = (kButtonWidth - 16) / 2;
  const TextStyle small = style::kBodyLarge;
  panel.Child("SaveButton")
      .Anchor(0.5f, 1)
      .At(-(kHalf + 16) / 2, y)
      .Size(kHalf, kButtonHeight)
      .Button(palette::kButton, Feedback::SoundOnly)
      .Caption(text::SavePosition, small);
  panel.Child("LoadButton")
      .Anchor(0.5f, 1)
      .At((kHalf + 16) / 2, y)
      .Size(kHalf, kButtonHeight)
      .Button(palette::kButton, Feedback::SoundOnly)
      .Caption(text::LoadPosition, small);
  // The note hangs from the screen and not from the panel, so it stays in place when the panel
  // slides away. It starts empty and hidden.
  return screen.Child("SaveNote")
      .Anchor(0.5f, 0)
      .At(0, 10)
      .Size(1000, 50)
      .Words("", style::kBodyLarge.In(palette::kTextDim))
      .Active(false)
      .object();
}

// The note says what became of the link: a browser that could not be asked is no "opening".
void ShowWebsiteNote(SceneObject& note, bool opened) {
  const LocalText& text = opened ? text::OpeningWebsite : text::WebsiteNotOpened;
  Label* label = note.GetComponent<Label>();
  // The text is picked at the moment of the click, so it follows the current language. Where no
  // text is found the label keeps what it had.
  const std::string_view* shown = ChooseText(CurrentLanguage(), text.en, text.ru);
  if (label && shown) label->text = std::string(*shown);
  note.SetActive(true);
}

void BuildPauseButtons(Ui screen, Pause& pause) {
  Ui panel = screen.Child("PauseButtons").Anchor(0.5f, 0.5f).Size(580, 824).Box(palette::kPanel);
  panel.Child("Title").Anchor(0.5f, 1).At(0, -40).Size(520, 90).Text(text::Paused, kTitle);
  SceneObject& self = pause.object();
  // No action is attached here, because the input manager it calls is looked up only in WirePause.
  MenuButton(panel, "ResumeButton", text::Resume, -160, palette::kAccent);
  SceneObject* saveNote = &SavePositionButtons(panel, screen, -264);
  MenuButton(panel, "SettingsButton", text::Settings, -368, palette::kButton).Calls(self, "SettingsOpen");
  SceneObject* note = &screen.Child("WebsiteNote")
                           .Anchor(0.5f, 0)
                           .At(0, 60)
                           .Size(1000, 50)
                           .Words("", style::kBodyLarge.In(palette::kTextDim))
                           .Active(false)
                           .object();
  // The order matters: OpenWebSite has to run first, since the step after it reads the result
  // which that call stores in pause.
  MenuButton(panel, "WebsiteButton", text::Website, -472, palette::kButton)
      .Calls(self, "OpenWebSite", Value(kWebsite))
      .Does([note, &pause] { ShowWebsiteNote(*note, pause.webSiteOpened()); });
  MenuButton(panel, "MainMenuButton", text::MainMenu, -576, palette::kButton).Calls(self, "LoadToLevel");
  MenuButton(panel, "QuitButton", text::Quit, -680, palette::kDanger).Calls(self, "Quit");
  pause.PauseButtons = &panel.object();
  // The notes belong to this visit of the pause screen only.
  screen.Add<DisableAllWhenDisable>([note, saveNote](DisableAllWhenDisable& d) {
    d.DisbaleObjects = {note, saveNote};
  });
}

// Starts far below the centre, out of view, and SettingsOpen slides it to 0. The rows and the
// apply button come from BuildSettingsPanel; this adds the title and the way back.
void BuildSettingsButtons(Ui screen, Pause& pause) {
  Ui panel = screen.Child("SettingsButtons").Anchor(0.5f, 0.5f).At(0, kSettingsAway).Size(900, kSettingsPanelHeight);
  panel.Box(palette::kPanel);
  panel.Child("Title").Anchor(0.5f, 1).At(0, -40).Size(800, 90).Text(text::Settings, kTitle);
  BuildSettingsPanel(panel, kSettingsApplyY);
  MenuButton(panel, "BackButton", text::Back, kSettingsBackY, palette::kButton).Calls(pause, &Pause::SettingsClose);
  pause.SettingsButtons = &panel.object();
}

// The Pause component sits on the canvas and not on the screen it hides, so it stays active while
// the screen is off. The helpers fill in its panel pointers, which its slides need.
void BuildPause(SceneParts& parts) {
  World& world = parts.world();
  Ui canvas = Ui::Canvas(world, "Pause", kPauseLayer);
  Pause& pause = canvas.Add<Pause>([](Pause& p) {
    p.backgroundDisableColor = kShadeHidden;
    p.backgroundEnableColor = kShadeShown;
    p.SwipeClip = AudioClip::FindByName("PanelSwipe");
  });
  Ui screen = canvas.Child("PauseScreen").Stretch();
  pause.PauseScreen = &screen.object();
  pause.backgroundImage = &screen.Child("Background").Stretch().Box(kShadeHidden).image();
  BuildPauseButtons(screen, pause);
  BuildSettingsButtons(screen, pause);
  screen.Active(false);
  // Looked up while building, so the display must already be in parts when this part is built.
  pause.UserInterface = parts.Get(key::kUserInterface);
  pause.LoadingScreen = &BuildLoadingScreen(world, "Launch");
  parts.Put(key::kPause, canvas.object());
}

// Runs as a separate step after building, and expects BuildPause to have stored the canvas under
// key::kPause. Resume goes through the input manager's "Paused" operation instead of calling Pause
// directly. The path repeats the object names given above, so renaming one of those objects leaves
// the button without its action.
void WirePause(SceneParts& parts) {
  SceneObject* input = parts.Get(key::kInputManager);
  SceneObject* resume = parts.Get(key::kPause)->FindPath("PauseScreen/PauseButtons/ResumeButton");
  if (input && resume) Ui(*resume).Calls(*input, "Paused");
}

}  // namespace

const ScenePart kPausePart{"pause", BuildPause, WirePause};
}  // namespace fl
