// The title, where every run of the game begins: a character stands on a small stage under the
// game's name; the first run asks for a language; the continue button leads to the game.
#include <string>

#include "frame/camera_lerp.h"
#include "frame/frame_module.h"
#include "frame/launch_control.h"
#include "frame/loading_scene.h"
#include "frame/menu_character_movement.h"
#include "frame/pause/settings.h"
#include "frame/save/delete_saves.h"
#include "kit/builder.h"
#include "platform/audio/audio_clip.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"
#include "ui/click_sounds.h"
#include "ui/scale_tween.h"
#include "ui/top_down_ui_animation.h"

namespace fl {
namespace {

// Some colours serve twice: kSky paints the backdrop and the camera's background, kHair also the
// mouth and kShoes also the eyes, so a change to one shows in both places.
constexpr Color kSky = Color::FromBytes(38, 44, 64);
constexpr Color kStage = Color::FromBytes(64, 72, 96);
constexpr Color kSkin = Color::FromBytes(236, 190, 150);
constexpr Color kHair = Color::FromBytes(70, 46, 34);
constexpr Color kShirt = Color::FromBytes(255, 149, 64);
constexpr Color kTrousers = Color::FromBytes(52, 70, 120);
constexpr Color kShoes = Color::FromBytes(34, 34, 40);
constexpr Color kDarkText = Color::FromBytes(28, 24, 22);

// Adds one coloured mesh under the parent, with `at` measured from the parent's origin. The
// material's name comes from the part's, so "Body" gets "MenuBody". The new object is returned for
// further changes, which the hair uses to be flattened.
SceneObject& Part(SceneObject& parent, const char* name, MeshPtr mesh, const Vec3& at, const Color& color) {
  SceneObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  r.SetMesh(std::move(mesh));
  r.SetSharedMaterial(Material::Create(std::string("Menu") + name, color));
  return o;
}

// The character's origin lies on the floor between the feet: a shoe 0.08 high centred at 0.04 just
// touches 0. Neighbouring parts overlap a little so that no gap shows; the legs reach from 0.05 to
// 0.85 and the body starts at 0.83. Moving one part therefore means checking the ones above and
// below it.
SceneObject& BuildCharacter(World& world) {
  SceneObject& character = world.CreateObject("DisplayCharacter");
  // The face is built towards +z while the camera stands at negative z, so 180 would turn the
  // figure square to it; 205 leaves it 25 degrees off, in a slight side view.
  character.SetLocalEulerAngles({0, 205, 0});
  Part(character, "LegLeft", meshes::Cylinder(0.09f, 0.8f), {-0.11f, 0.45f, 0}, kTrousers);
  Part(character, "LegRight", meshes::Cylinder(0.09f, 0.8f), {0.11f, 0.45f, 0}, kTrousers);
  Part(character, "ShoeLeft", meshes::Box({0.16f, 0.08f, 0.28f}), {-0.11f, 0.04f, 0.05f}, kShoes);
  Part(character, "ShoeRight", meshes::Box({0.16f, 0.08f, 0.28f}), {0.11f, 0.04f, 0.05f}, kShoes);
  Part(character, "Body", meshes::Cylinder(0.24f, 0.68f), {0, 1.17f, 0}, kShirt);
  Part(character, "ArmLeft", meshes::Cylinder(0.07f, 0.62f), {-0.32f, 1.16f, 0}, kShirt);
  Part(character, "ArmRight", meshes::Cylinder(0.07f, 0.62f), {0.32f, 1.16f, 0}, kShirt);
  Part(character, "HandLeft", meshes::Sphere(0.075f), {-0.32f, 0.82f, 0}, kSkin);
  Part(character, "HandRight", meshes::Sphere(0.075f), {0.32f, 0.82f, 0}, kSkin);
  Part(character, "Neck", meshes::Cylinder(0.07f, 0.12f), {0, 1.55f, 0}, kSkin);
  Part(character, "Head", meshes::Sphere(0.19f), {0, 1.74f, 0}, kSkin);
  // Flattened to 0.7, the hair reaches 1.8 + 0.14 = 1.94, just over the head's top at 1.74 + 0.19
  // = 1.93. The shift to the back keeps it off the face.
  Part(character, "Hair", meshes::Sphere(0.2f), {0, 1.8f, -0.03f}, kHair).SetLocalScale({1, 0.7f, 1});
  Part(character, "Nose", meshes::Sphere(0.03f), {0, 1.72f, 0.19f}, kSkin);
  Part(character, "EyeLeft", meshes::Sphere(0.025f), {-0.065f, 1.77f, 0.17f}, kShoes);
  Part(character, "EyeRight", meshes::Sphere(0.025f), {0.065f, 1.77f, 0.17f}, kShoes);
  Part(character, "Mouth", meshes::Box({0.08f, 0.012f, 0.02f}), {0, 1.655f, 0.18f}, kHair);
  return character;
}

void BuildStage(World& world) {
  SceneObject& stage = world.CreateObject("Stage");
  // Half of 0.12 is 0.06, so the top of the platform lies exactly at 0, where the character's
  // shoes stand.
  Part(stage, "Platform", meshes::Cylinder(1.1f, 0.12f), {0, -0.06f, 0}, kStage);
  Part(stage, "Backdrop", meshes::Box({40, 14, 0.1f}), {0, 5, 5}, kSky);
  Part(stage, "Ground", meshes::Box({40, 0.1f, 20}), {0, -0.2f, 0}, Color::FromBytes(30, 34, 48));
  SceneObject& key = world.CreateObject("KeyLight");
  key.SetLocalEulerAngles({35, -30, 0});
  key.AddComponent<Light>([](Light& l) { l.intensity = 1.15f; });
}

// The camera settles into its rig; it starts a little off to one side and drifts into place.
void BuildCamera(World& world) {
  SceneObject& rig = world.CreateObject("CameraRig");
  rig.SetLocalPosition({0, 1.2f, -5.2f});
  rig.SetLocalEulerAngles({2, 0, 0});
  // The start pose is an object of its own outside the rig, so its numbers are in world space,
  // while those of the camera below are relative to the rig.
  SceneObject& start = world.CreateObject("CameraStart");
  start.SetLocalPosition({1.2f, 1.9f, -6.2f});
  start.SetLocalEulerAngles({8, -10, 0});
  SceneObject& camera = rig.AddChild("Main Camera");
  camera.SetLocalPosition({0.5f, 0.3f, -0.9f});
  camera.SetLocalEulerAngles({3, -6, 0});
  camera.AddComponent<Camera>([](Camera& c) {
    c.isMain = true;
    c.fieldOfView = 50;
    c.backgroundColor = kSky;
  });
  camera.AddComponent<CameraLerp>([&](CameraLerp& l) {
    // `start` refers to the object the world made, so this is the address of that object and not
    // of a local variable.
    l.StartPosition = &start;
    l.speed = 1.4f;
  });
}

// Builds the language question with one button per language and returns the whole screen, which
// BuildTitle gives to LanguageManager. It is not switched off here, unlike the erase question and
// the settings screen.
SceneObject& BuildChooser(Ui canvas, SceneObject& languages) {
  Ui screen = canvas.Child("LanguageScreen").Stretch().Box({0, 0, 0, 0.55f});
  Ui panel = screen.Child("LanguagePanel").Anchor(0.5f, 0.5f).Size(820, 440).Box(palette::kPanelSolid);
  panel.Add<ScaleTween>([](ScaleTween& t) {
    t._duration = 0.25f;
    t._delay = 0.05f;
  });
  panel.Child("Prompt").Anchor(0.5f, 1).At(0, -40).Size(760, 150).Text(text::ChooseLanguage, style::kHeadingLarge);
  const TextStyle choice = style::kHeadingSmall;
  // Anchor puts the pivot at the bottom centre as well, so a button 320 wide at -180 covers -340
  // to -20 and its twin at 180 covers 20 to 340. That leaves 40 between them and stays inside the
  // panel, which ends at 410 on either side.
  panel.Child("EnglishButton")
      .Anchor(0.5f, 0)
      .At(-180, 60)
      .Size(320, 110)
      .Button(palette::kButton)
      .Caption(text::English, choice)
      .Calls(languages, "SetLanguage", Value(kEnglish));
  panel.Child("RussianButton")
      .Anchor(0.5f, 0)
      .At(180, 60)
      .Size(320, 110)
      .Button(palette::kButton)
      .Caption(text::Russian, choice)
      .Calls(languages, "SetLanguage", Value(kRussian));
  return screen.object();
}

// Lays out what the title shows from the start, along with the erase question. The buttons aim at
// `launch` by operation name although it carries no components yet; BuildTitle adds those
// afterwards, so a name is only of use once that is done.
void BuildMenu(Ui canvas, SceneObject& character, SceneObject& launch) {
  Ui drag = canvas.Child("DragArea").Stretch().Box(palette::kClear);
  drag.Add<MenuCharacterMovement>([&](MenuCharacterMovement& m) {
    m.rotationSpeed = 0.4f;
    m.rotateObject = &character;
  });
  drag.Add<MouseClickSound>();
  // The anchors span the whole top edge, so the width of -80 is a difference: a canvas 1920 wide
  // gives a title 1840 wide, with 40 free on each side. The height is absolute because both
  // anchors share the same y. The title covers 70 to 250 below the edge, and the tagline starts
  // right at 250.
  Ui title = canvas.Child("Title").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -70).Size(-80, 180);
  title.Text(text::Title, style::kGameTitle);
  title.Add<TopDownUIAnimation>([](TopDownUIAnimation& a) {
    a.MoveY = -84;
    a._duration = 1.8f;
    a.Type = Ease::InOutSine;
  });
  canvas.Child("Tagline")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -250)
      .Size(-80, 60)
      .Text(text::Tagline, style::kHeadingSmall.Regular().In(palette::kTextDim));
  canvas.Child("DragHint")
      .Anchor(0.5f, 0)
      .At(0, 40)
      .Size(900, 40)
      .Text(text::DragHint, style::kLabel.In(palette::kTextDim));
  Ui proceed = canvas.Child("ContinueButton").Anchor(0.5f, 0).At(0, 120).Size(480, 108).Button(palette::kAccent);
  proceed.Caption(text::Continue, style::kHeadingLarge.In(kDarkText));
  proceed.Add<PlaySoundByMessage>([](PlaySoundByMessage& p) {
    p.clip = AudioClip::FindByName("PanelSwipe");
    p.pitch = 1.2f;
    p.volume = 0.8f;
  });
  // PlaySound is aimed at the button itself, which carries the PlaySoundByMessage added above, and
  // LoadMenu at the launch object. The button starts hidden and is handed to LaunchControl by
  // BuildTitle.
  proceed.Calls(proceed.object(), "PlaySound").Calls(launch, "LoadMenu").Active(false);
  canvas.Child("DeleteSavesButton")
      .Anchor(0, 0)
      .At(40, 40)
      .Size(340, 76)
      .Button(palette::kButton)
      .Caption(text::EraseSaves, style::kBodyLarge)
      .Calls(launch, "AskDelete");
  // Three days of progress go in one press only after a yes; cancel is the bright, first choice.
  Ui question = canvas.Child("EraseQuestion").Stretch().Box({0, 0, 0, 0.6f});
  Ui panel = question.Child("ErasePanel").Anchor(0.5f, 0.5f).Size(900, 360).Box(palette::kPanelSolid);
  panel.Child("Question").Anchor(0.5f, 1).At(0, -100).Size(820, 120).Text(text::EraseQuestion, style::kSubheadingLarge);
  panel.Child("EraseCancel")
      .Anchor(0.5f, 0)
      .At(-200, 60)
      .Size(360, 90)
      .Button(palette::kAccent)
      .Caption(text::Cancel, style::kButtonLarge.In(kDarkText))
      .Calls(launch, "CancelDelete");
  // This is the only button here bound to Delete; the one in the corner goes no further than
  // AskDelete.
  panel.Child("EraseYes")
      .Anchor(0.5f, 0)
      .At(200, 60)
      .Size(360, 90)
      .Button(palette::kDanger)
      .Caption(text::EraseConfirm, style::kButtonLarge)
      .Calls(launch, "Delete");
  // Starts hidden; DeleteSaves receives it from BuildTitle as its EraseQuestion.
  question.Active(false);
}

// What opening the store found that the player has to hear of, over the stage until put away.
void BuildStoreNotice(Ui canvas) {
  const StoreNotice& notice = LastStoreNotice();
  const LocalText* pattern = nullptr;
  switch (notice.kind) {
    case StoreNotice::Kind::kNone: break;
    case StoreNotice::Kind::kProgressLost: pattern = &text::ProgressLost; break;
    case StoreNotice::Kind::kPartLost: pattern = &text::ProgressPartLost; break;
    case StoreNotice::Kind::kNotSaved: pattern = &text::ProgressNotSaved; break;
  }
  Ui panel = canvas.Child("StoreNotice").Anchor(0.5f, 0.5f).At(0, -40).Size(1400, 400).Box(palette::kPanelSolid);
  // With nothing to tell, an empty text is filled instead, so the panel is built the same way in
  // each case and the last line decides whether it shows.
  const FilledText told = Filled(pattern ? *pattern : LocalText{}, {notice.path});
  Ui words = panel.Child("StoreNoticeText").Anchor(0.5f, 1).At(0, -30).Size(1320, 280);
  words.Text(told, style::kSubheading.Regular());
  words.label().bestFit = true;  // a long path shrinks the text rather than leaving the panel
  // The listener keeps a pointer to the scene object, because `panel` is a local handle that is
  // gone by the time the button is pressed.
  SceneObject* shown = &panel.object();
  panel.Child("StoreNoticeOk")
      .Anchor(0.5f, 0)
      .At(0, 36)
      .Size(320, 84)
      .Button(palette::kButton)
      .Caption(text::NoticeOk, style::kButtonLarge.Regular())
      .Does([shown] { shown->SetActive(false); });
  panel.Active(pattern != nullptr);
}

// The title's settings: a button in the corner opens the same panel the pause screen carries.
void BuildTitleSettings(Ui canvas) {
  Ui screen = canvas.Child("SettingsScreen").Stretch().Box({0, 0, 0, 0.55f});
  Ui panel = screen.Child("SettingsPanel").Anchor(0.5f, 0.5f).Size(900, kSettingsPanelHeight).Box(palette::kPanelSolid);
  panel.Child("SettingsTitle").Anchor(0.5f, 1).At(0, -40).Size(800, 90).Text(text::Settings, style::kDisplay);
  BuildSettingsPanel(panel, kSettingsApplyY);
  SceneObject* shown = &screen.object();
  panel.Child("BackButton")
      .Anchor(0.5f, 1)
      .At(0, kSettingsBackY)
      .Size(460, 84)
      .Button(palette::kButton)
      .Caption(text::Back, style::kSubheading.Regular())
      .Does([shown] { shown->SetActive(false); });
  // The button that opens the screen is a child of the canvas and not of the screen, so hiding the
  // screen does not take it away.
  screen.Active(false);
  canvas.Child("SettingsButton")
      .Anchor(1, 0)
      .At(-40, 40)
      .Size(300, 76)
      .Button(palette::kButton)
      .Caption(text::Settings, style::kBodyLarge)
      .Does([shown] { shown->SetActive(true); });
}

}  // namespace

// Puts the title together in order of need: the character and the launch object come before the
// menu, whose drag area and buttons refer to them, and the components come last because they take
// pointers to what the earlier calls made.
void BuildTitle(World& world, SceneObject& languages) {
  BuildStage(world);
  SceneObject& character = BuildCharacter(world);
  BuildCamera(world);
  SceneObject& launch = world.CreateObject("Launch");
  Ui canvas = Ui::Canvas(world, "LaunchCanvas", 0);
  BuildMenu(canvas, character, launch);
  BuildStoreNotice(canvas);
  BuildTitleSettings(canvas);
  SceneObject& chooser = BuildChooser(canvas, languages);
  SceneObject& loading = BuildLoadingScreen(world, "Game");
  // These names are the ones BuildMenu gives its children; renaming one there means renaming it
  // here.
  SceneObject* proceed = canvas.object().FindChild("ContinueButton");
  SceneObject* erase = canvas.object().FindChild("DeleteSavesButton");
  SceneObject* question = canvas.object().FindChild("EraseQuestion");
  launch.AddComponent<LaunchControl>([&](LaunchControl& l) {
    l.ContinueButton = proceed;
    l.LoadingStartScreen = &loading;
  });
  launch.AddComponent<DeleteSaves>([&](DeleteSaves& d) {
    d.DeleteSavesButton = erase;
    d.EraseQuestion = question;
  });
  // Goes on the same object the chooser's buttons send SetLanguage to, and only now, since it
  // needs the finished chooser screen.
  languages.AddComponent<LanguageManager>([&](LanguageManager& m) { m.indexLanguageScreen = &chooser; });
}

}  // namespace fl
