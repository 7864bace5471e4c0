// The tool wheel and the colour picker on screen, the broom and the roller in the player's view,
// and the tools button of the heads-up display for touch players.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "content/assets/names.h"
#include "content/paint_colors.h"
#include "content/selector_strings.h"
#include "kit/builder.h"
#include "kit/flat_build.h"
#include "kit/hud_layout.h"
#include "kit/roller_collider_toggle.h"
#include "kit/scene_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "player/controller.h"
#include "player/input/input_manager.h"
#include "player/player_module.h"
#include "player/selector/roller_color.h"
#include "player/selector/selector.h"
#include "player/selector/selector_tool_swing.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr int kToolLayer = 16;  // over the phone: the wheel can put the phone away
// From the hub's centre to a button's centre. A button's inner edge lies at 220 - 190 / 2 = 125
// and the hub's at 200 / 2 = 100, which leaves a gap of 25.
constexpr float kWheelRadius = 220;
constexpr float kToolButton = 190;
constexpr float kToolIcon = 116;
constexpr float kHudIcon = 88;
constexpr float kSwatch = 76;
constexpr Color kShade{0.02f, 0.03f, 0.06f, 0.35f};
constexpr Color kStraw = Color::FromBytes(214, 170, 84);
constexpr Color kBinder = Color::FromBytes(190, 58, 52);
constexpr LocalText kOwnColour{"↺", "↺"};

// One button of the wheel. `operation` must match a name registered for USelector, as the button
// finds its method by that string; `x` and `y` are offsets from the centre of the wheel.
struct ToolEntry {
  const char* name;
  const LocalText* caption;
  const char* operation;
  float x, y;
  std::string_view icon;
};

const std::array<ToolEntry, 4> kTools = {{
    {"ToolHand", &text::ToolHand, "SelectHand", 0, kWheelRadius, assets::kToolIcons[0]},
    {"ToolPhone", &text::ToolPhone, "SelectPhone", kWheelRadius, 0, assets::kToolIcons[1]},
    {"ToolBroom", &text::ToolBroom, "SelectBroom", 0, -kWheelRadius, assets::kToolIcons[2]},
    {"ToolRoller", &text::ToolRoller, "SelectRoller", -kWheelRadius, 0, assets::kToolIcons[3]},
}};

// A tap beside the buttons closes the panel, as escape does.
void Backdrop(Ui panel) {
  // The wheel and the picker can share this because each registers an operation called Disable.
  Ui backdrop = panel.Child("Backdrop").Stretch().Box(kShade);
  backdrop.Add<fl::Button>();
  backdrop.Calls(panel.object(), "Disable");
}

// The buttons go into `rects` and so grow and shrink; the hub stays out of it and keeps its size
// throughout.
void BuildWheel(USelector& selector) {
  Ui wheel(selector.object());
  Backdrop(wheel);
  Ui hub = wheel.Child("Hub").Anchor(0.5f, 0.5f).Size(200, 200).Box(palette::kPanel).Passive();
  hub.Child("Title").Stretch(10).Text(text::Tools, style::kBodyLarge.Bold().In(palette::kTextDim));
  for (const ToolEntry& tool : kTools) {
    Ui button = wheel.Child(tool.name).Anchor(0.5f, 0.5f).At(tool.x, tool.y).Size(kToolButton, kToolButton);
    button.Button(palette::kPanel, Feedback::SoundOnly).Calls(wheel.object(), tool.operation);
    // The icon covers -40 to 76 from the button's centre and the caption's strip below it -85 to
    // -45, so the two keep 5 apart.
    button.Child("Icon").Anchor(0.5f, 0.5f).At(0, 18).Size(kToolIcon, kToolIcon).Icon(tool.icon);
    button.Child("Name").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).At(0, 10).Size(0, 40).Text(*tool.caption, style::kBody);
    selector.rects.push_back(&button.object());
  }
}

void BuildPicker(Ui picker, RollerColor& colors) {
  Backdrop(picker);
  // Nine gaps of 24 go with eight swatches: 8 * 76 + 216 = 824, with centres from -350 to 350 and
  // 24 left at either end. The 9 is fixed, so it has to change with the number of colours.
  const float width = kSwatch * static_cast<float>(paint::kColors.size()) + 24 * 9;
  Ui panel = picker.Child("Palette").Anchor(0.5f, 0.5f).Size(width, 230).Box(palette::kPanel);
  const FilledText title = FilledBothWays(text::ChooseColour, {MoneyBothWays(paint::kCoatPrice)});
  panel.Child("Title").Anchor(0.5f, 1).At(0, -24).Size(width - 40, 50).Text(title, style::kButton);
  for (size_t i = 0; i < paint::kColors.size(); ++i) {
    const float x = -width / 2 + 24 + kSwatch / 2 + static_cast<float>(i) * (kSwatch + 24);
    Ui swatch = panel.Child("Colour" + std::to_string(i)).Anchor(0.5f, 0.5f).At(x, -30).Size(kSwatch, kSwatch);
    swatch.Button(paint::kColors[i], Feedback::SoundOnly)
        .Calls(picker.object(), "SelectColor", Value(static_cast<int>(i)));
    // The first colour is each wall's own, as the flat was built.
    if (i == 0) swatch.Caption(kOwnColour, style::kHeading.Regular().In(palette::kPanelSolid));
    // Button and colour are added in the same pass, so the index sent to SelectColor is also the
    // place in `_colors`.
    colors.rects.push_back(&swatch.object());
    colors._colors.push_back(paint::kColors[i]);
  }
}

MaterialPtr ToolSurface(const char* name, Color color) { return flat::Surface(name, color); }

// Held in both hands as one sweeps: the head low in front, the handle rising from it past the
// right hand towards the shoulder, so only its lower part is in view.
SceneObject& BuildBroom(SceneObject& eyes) {
  const Vec3 head{0.22f, -0.62f, 1.05f}, hand{0.34f, -0.3f, 0.32f};
  SceneObject& broom = eyes.AddChild("Broom");
  broom.SetLocalPosition(head);
  // The broom is modelled upright along y, then turned about the axis square to both directions
  // until y points from the head to the hand, here by about 67 degrees. The hand must not be
  // straight above or below the head: the cross product would be zero and could not be normalized.
  const Vec3 up(0, 1, 0), handle = glm::normalize(hand - head);
  broom.SetLocalEulerAngles(
      QuatToEuler(glm::angleAxis(std::acos(glm::dot(up, handle)), glm::normalize(glm::cross(up, handle)))));
  flat::Model m;
  // Raised by half its 1.25 length, the handle starts at the head; the hand is about 0.81 away, so
  // the rest runs on past it.
  m.Add(meshes::Cylinder(0.012f, 1.25f, 10), ToolSurface("ToolBroomHandle", Color::FromBytes(168, 116, 70)),
        {0, 0.625f, 0});
  m.Box(ToolSurface("ToolBroomBinder", kBinder), {0, -0.02f, 0}, {0.2f, 0.05f, 0.06f});
  m.Box(ToolSurface("ToolBroomBristles", kStraw), {0, -0.15f, 0}, {0.3f, 0.2f, 0.07f});
  m.Build(broom, "Broom").castShadows = false;
  // ToolSwing takes the pose it finds in Awake as its rest, so the pose is set before it is added.
  // At full reach the head moves from x 0.22 to 0.02, close to the middle of the view.
  broom.AddComponent<ToolSwing>([](ToolSwing& s) {
    s.trigger = "broom";
    s.reach = {-0.2f, 0, 0.06f};
    s.turn = {0, 0, -24};
  });
  broom.SetActive(false);
  return broom;
}

// `sleeveRenderer` is an output: it receives the renderer that RollerColor later tints.
SceneObject& BuildRoller(SceneObject& eyes, MeshRenderer*& sleeveRenderer) {
  SceneObject& roller = eyes.AddChild("Roller");
  roller.SetLocalPosition({0.34f, -0.4f, 0.7f});
  roller.SetLocalEulerAngles({-12, -8, 0});
  flat::Model frame;
  const MaterialPtr steel = ToolSurface("ToolRollerSteel", Color::FromBytes(196, 200, 208));
  frame.Add(meshes::Cylinder(0.02f, 0.16f, 12), ToolSurface("ToolRollerGrip", Color::FromBytes(40, 44, 52)),
            {0, -0.2f, 0});
  frame.Add(meshes::Cylinder(0.007f, 0.2f, 8), steel, {0, -0.03f, 0});
  // The arm leaves the top of the stem at y 0.07 and runs to x 0.12, where the post meets the end
  // of the 0.24 long sleeve.
  frame.Box(steel, {0.06f, 0.07f, 0}, {0.12f, 0.012f, 0.012f});
  frame.Box(steel, {0.12f, 0.1f, 0}, {0.012f, 0.07f, 0.012f});
  frame.Build(roller, "RollerFrame").castShadows = false;
  // The sleeve is an object of its own, with its own renderer, so a tint reaches it and not the
  // grip or the steel.
  SceneObject& sleeve = roller.AddChild("RollerSleeve");
  sleeve.SetLocalPosition({0.0f, 0.14f, 0});
  flat::Model cover;
  cover.Add(meshes::Cylinder(0.045f, 0.24f, 18), ToolSurface("ToolRollerSleeve", paint::kColors[0]), {0, 0, 0},
            {0, 0, 90});
  sleeveRenderer = &cover.Build(sleeve, "RollerSleeve");
  sleeveRenderer->castShadows = false;
  roller.AddComponent<ToolSwing>([](ToolSwing& s) {
    s.trigger = "roll";
    s.reach = {0, 0.12f, 0.05f};
  });
  roller.AddComponent<RollerColliderToggle>();
  roller.SetActive(false);
  return roller;
}

// The caller checks that the user interface exists, since it is dereferenced here at once. The tap
// is connected later, in WireSelectorPart.
Ui BuildToolsButton(SceneParts& parts) {
  Ui ui(*parts.Get(key::kUserInterface));
  Ui button = ui.Child("ToolsButton").Anchor(1, 0.5f).At(-28, -50).Size(110, 110).Button(palette::kPanel);
  button.Upright([](Ui& u) { u.Anchor(1, kHudButtonsUprightAt).At(-28, -50); });
  button.Child("Icon").Anchor(0.5f, 0.5f).Size(kHudIcon, kHudIcon).Icon(assets::kToolsButtonIcon);
  parts.Put(key::kToolsButton, button.object());
  return button;
}

void BuildSelectorPart(SceneParts& parts) {
  World& world = parts.world();
  Ui canvas = Ui::Canvas(world, "ToolCanvas", kToolLayer);
  AudioClip* wheelSound = AudioClip::FindByName("ToolWheel");
  Ui wheel = canvas.Child("UserSelector").Stretch();
  USelector& selector = wheel.Add<USelector>([wheelSound](USelector& s) { s.OpenCloseClip = wheelSound; });
  BuildWheel(selector);
  Ui picker = canvas.Child("ColorSelector").Stretch();
  RollerColor& colors = picker.Add<RollerColor>([wheelSound](RollerColor& c) {
    c.OpenCloseClip = wheelSound;
    c.SelecClip = AudioClip::FindByName("ColorSelect");
  });
  BuildPicker(picker, colors);
  selector.ColorSelector = &picker.object();
  // Both tools hang from the camera, so they follow the view. Without one, Broom, Roller and
  // `rend` stay null and the two tool keys are not put.
  if (SceneObject* eyes = parts.Get(key::kCamera)) {
    selector.Broom = &BuildBroom(*eyes);
    selector.Roller = &BuildRoller(*eyes, colors.rend);
    parts.Put(key::kBroom, *selector.Broom);
    parts.Put(key::kRoller, *selector.Roller);
  }
  if (parts.Get(key::kUserInterface)) BuildToolsButton(parts);
  wheel.Active(false);
  picker.Active(false);
  parts.Put(key::kUserSelector, wheel.object());
  parts.Put(key::kColorSelector, picker.object());
}

// Needs BuildSelectorPart to have run: the wheel and the picker are used unchecked. The input
// manager and the controller may be null; they are passed on as found, and the panels check them
// before use.
void WireSelectorPart(SceneParts& parts) {
  InputManager* input = parts.GetComponent<InputManager>(key::kInputManager);
  Controller* controller = parts.GetComponent<Controller>(key::kController);
  USelector* selector = parts.GetComponent<USelector>(key::kUserSelector);
  RollerColor* colors = parts.GetComponent<RollerColor>(key::kColorSelector);
  selector->inputs = input;
  colors->controller = controller;
  if (controller) {
    controller->Broom = selector->Broom;
    controller->Roller = selector->Roller;
  }
  SceneObject* button = parts.Get(key::kToolsButton);
  if (button && input) Ui(*button).Calls(input->object(), "SelectorOpen");
}

}  // namespace

const ScenePart kSelectorPart{"selector", BuildSelectorPart, WireSelectorPart};
}  // namespace fl
