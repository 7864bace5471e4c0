/*
 * Assembles the player from a capsule body, a camera on a holder, footstep audio, head bob and the
 * controller, then publishes the objects under their keys. Wiring works on objects from other
 * parts: it finds the on-screen controls, gives the controller its joystick and looking field, and
 * adds the use button. Build has to come before wire, since wiring starts from the controller
 * published under its key.
 */
#include "player/player_scene.h"

#include "content/assets/names.h"
#include "content/use_strings.h"
#include "kit/builder.h"
#include "kit/pref_keys.h"
#include "kit/scene_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/joystick.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/layers.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "player/controller.h"
#include "player/head_bob.h"
#include "player/input/desktop_controls.h"
#include "player/input/input_manager.h"
#include "player/input/touch_use.h"
#include "player/player_module.h"

namespace fl {
namespace {

constexpr int kPlayerLayer = 8;
constexpr float kPlayerHeight = 1.8f;
constexpr float kSkin = 0.02f;
constexpr Vec3 kEyes{0, 0.7f, 0};  // above the capsule's centre: 1.6 above the feet
constexpr float kCrosshairSize = 48;

void SetUpController(Controller& c) {
  c.walkSpeed = 2.4f;
  c.runSpeed = 4.4f;
  c.Gravity = 15;
  c.JumpForce = 4;
  c.UpDownCameraLimits = 80;
  // The look sensitivity the player chose in the settings, kept from run to run.
  c.MSensitivity = keys::ReadFloat(Prefs(), keys::Sens, keys::kDefaultSensitivity);
  c.TouchSensitivity = keys::ReadFloat(Prefs(), keys::TouchSens, keys::kDefaultTouchSensitivity);
  c.stepPitch = 1;
  // Leaves out the player's own layer, so the action ray, which starts at the eyes inside the
  // capsule, cannot stop on the player.
  c.ActionLayerMask = kDefaultRaycastLayers & ~LayerBit(kPlayerLayer);
  c.JumpSound = AudioClip::FindByName("Jump");
  for (const auto name : assets::kFootstepSounds) c.footstepClips.push_back(AudioClip::FindByName(name));
}

SceneObject& Body(World& world, const SceneObject* spawn) {
  SceneObject& player = world.CreateObject("Player");
  player.SetTag("Player");
  player.SetLayer(kPlayerLayer);
  const Vec3 feet = spawn ? spawn->position() : Vec3(0, 0, 0);
  // The object's origin is the capsule's centre, so it is raised by half the height plus the skin:
  // feet at y 0 put it at 0.92.
  player.SetPosition(feet + Vec3(0, kPlayerHeight / 2 + kSkin, 0));
  // Takes just the spawn's heading; the other two angles stay 0, so the body stands upright.
  player.SetEulerAngles({0, spawn ? spawn->eulerAngles().y : 0.0f, 0});
  player.AddComponent<CharacterController>([](CharacterController& c) {
    c.height = kPlayerHeight;
    c.radius = 0.3f;
    c.stepOffset = 0.3f;
    c.skinWidth = kSkin;
    c.layerMask = kAllLayers & ~LayerBit(kPlayerLayer);
  });
  return player;
}

Camera& Eyes(SceneObject& holder) {
  SceneObject& eyes = holder.AddChild("Main Camera");
  eyes.AddComponent<AudioListener>();
  return eyes.AddComponent<Camera>([](Camera& c) {
    c.isMain = true;
    c.fieldOfView = Controller::kWalkFov;
    // Much nearer than the capsule's 0.3 radius, so a wall the player stands against is not cut
    // away.
    c.nearClipPlane = 0.03f;
    c.farClipPlane = 60;
  });
}

SceneObject* Crosshair(const SceneParts& parts) {
  SceneObject* hud = parts.Get(key::kHUD);
  // Without a HUD there is no crosshair, and TouchUse::Aimed then finds nothing to use.
  if (!hud) return nullptr;
  Ui crosshair = Ui(*hud).Child("Crosshair").Anchor(0.5f, 0.5f).Size(kCrosshairSize, kCrosshairSize).Icon("Crosshair");
  crosshair.Active(false);
  return &crosshair.object();
}

}  // namespace

void BuildPlayerPart(SceneParts& parts) {
  World& world = parts.world();
  SetLayerName(kPlayerLayer, "Player");
  SceneObject& player = Body(world, parts.Get(key::kPlayerSpawn));
  SceneObject& point = player.AddChild("HeadBobPoint");
  point.SetLocalPosition(kEyes);
  SceneObject& holder = player.AddChild("CameraHolder");
  holder.SetLocalPosition(kEyes);
  Camera& camera = Eyes(holder);
  AudioSource& steps = player.AddComponent<AudioSource>([](AudioSource& a) {
    a.SetPlayOnAwake(false);
    a.SetVolume(0.55f);
  });
  HeadBob& bob = player.AddComponent<HeadBob>([&](HeadBob& h) {
    h.point = &point;
    h.rest = kEyes;
  });
  SceneObject* crosshair = Crosshair(parts);
  SceneObject& desktop = world.CreateObject("DesktopControls");
  DesktopControls& devices = desktop.AddComponent<DesktopControls>();
  // Added last, because its setup takes pointers to the camera, steps, bob and devices created
  // above.
  player.AddComponent<Controller>([&](Controller& c) {
    SetUpController(c);
    c.desktop = &devices;
    c.mainCam = &camera.object();
    c._camera = &camera;
    c.footstepSource = &steps;
    c.animator = &bob;
    c.footstepCameraMain = &holder;
    c.footstepCameraPoint = &point;
    c.CrosshairAction = crosshair;
    c.image = crosshair;
  });
  parts.Put(key::kPlayer, player);
  // The same object goes under two keys: WirePlayerPart asks for the Controller component by
  // kController and gets it from the player.
  parts.Put(key::kController, player);
  parts.Put(key::kCamera, camera.object());
  if (crosshair) parts.Put(key::kCrosshair, *crosshair);
}

// The use button sits with the on-screen controls, by the right thumb: it goes wherever they go.
void BuildUseButton(Ui controls, Controller& controller, InputManager* inputs) {
  Ui button = controls.Child("UseButton").Anchor(1, 0).At(-90, 330).Size(230, 150).Button(palette::kAccent);
  button.Caption(text::UseAny, style::kHeading);
  button.Active(false);
  // TouchUse sits on the controls and not on the button, since it hides the button itself and must
  // go on updating to show it again.
  controls.Add<TouchUse>([&](TouchUse& t) {
    t.UseButton = &button.object();
    t.UseText = button.object().GetComponentInChildren<Label>(true);
    t.controller = &controller;
    t.inputs = inputs;
    t.TouchField = controller.TouchField;
  });
  // Use is called by name on the controls object, where TouchUse was added, so the name must match
  // the one registered for it.
  button.Calls(controls.object(), "Use");
}

void WirePlayerPart(SceneParts& parts) {
  Controller* controller = parts.GetComponent<Controller>(key::kController);
  SceneObject* controls = parts.Get(key::kJoySticks);
  // With either one missing no touch wiring is done; a missing child below just leaves that
  // pointer as it was.
  if (!controller || !controls) return;
  if (SceneObject* stick = controls->FindChild("Joystick")) controller->joystick = stick->GetComponent<Joystick>();
  if (SceneObject* field = controls->FindChild("TouchField"))
    controller->TouchField = field->GetComponent<FixedTouchField>();
  // Comes after TouchField is set, because BuildUseButton copies that pointer into TouchUse. With
  // no input manager, VerbFor skips the verbs that depend on screens.
  BuildUseButton(Ui(*controls), *controller, parts.GetComponent<InputManager>(key::kInputManager));
}

const ScenePart kPlayerPart{"player", BuildPlayerPart, WirePlayerPart};
}  // namespace fl
