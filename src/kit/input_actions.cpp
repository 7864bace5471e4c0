/*
 * Builds the whole action table in one pass: the map first, then each action with its bindings,
 * then the control schemes. Actions are registered under plain string names, so renaming one here
 * breaks lookups by the old name. The caller owns the finished asset.
 */
#include "kit/input_actions.h"

#include "platform/input/input_action_asset.h"

namespace fl {

std::unique_ptr<InputActionAsset> MakeInputActions() {
  using T = InputActionType;
  using C = InputControlType;
  auto asset = std::make_unique<InputActionAsset>("InputActions");
  InputActionMap& map = asset->AddActionMap("Gameplay");
  map.AddAction("Action", T::Button, C::Button).AddBinding("<Keyboard>/e", "Keyboard");
  // Four keys act as one two-dimensional value: each With call fills a named part of the composite
  // opened just before it, so the chain's order matters.
  map.AddAction("Move", T::PassThrough, C::Vector2)
      .AddCompositeBinding("2DVector(mode=2)", "WASD", "Keyboard")
      .With("up", "<Keyboard>/w", "Keyboard")
      .With("down", "<Keyboard>/s", "Keyboard")
      .With("left", "<Keyboard>/a", "Keyboard")
      .With("right", "<Keyboard>/d", "Keyboard");
  map.AddAction("Look", T::Button, C::Button)
      .AddBinding("<Mouse>/delta", "Keyboard")
      .AddBinding("<Gamepad>/rightStick", "Keyboard");
  map.AddAction("Run", T::Button, C::Button).AddBinding("<Keyboard>/shift", "Keyboard");
  map.AddAction("Jump", T::Button, C::Button).AddBinding("<Keyboard>/space", "Keyboard");
  map.AddAction("Selector", T::Button, C::Button).AddBinding("<Keyboard>/tab", "Keyboard");
  map.AddAction("Scroll", T::PassThrough, C::Any)
      .AddCompositeBinding("1DAxis(whichSideWins=1)", "1D Axis")
      .With("negative", "<Mouse>/scroll/y", "Keyboard")
      .With("positive", "<Mouse>/scroll/y", "Keyboard");
  map.AddAction("esc", T::Button, C::Button).AddBinding("<Keyboard>/escape", "Keyboard");
  // Carries where the mouse is, whereas Look above takes how far it moved.
  map.AddAction("Aim", T::Value, C::Vector2).AddBinding("<Mouse>/position", "Keyboard");
  // The stream card's swipe for players without a pointer: the arrow keys or a controller's stick.
  InputAction& swipe = map.AddAction("Swipe", T::PassThrough, C::Axis);
  // Two sources feed one signed axis: the stick's horizontal position directly, or the arrow pair,
  // where left pulls below zero and right pushes above it.
  swipe.AddBinding("<Gamepad>/leftStick/x", "Keyboard");
  swipe.AddCompositeBinding("1DAxis", "Arrows", "Keyboard")
      .With("negative", "<Keyboard>/leftArrow", "Keyboard")
      .With("positive", "<Keyboard>/rightArrow", "Keyboard");
  // This scheme applies only with a gamepad present; the keyboard scheme below demands no device.
  asset->AddControlScheme("Gamepad", "Gamepad").WithRequiredDevice("<Gamepad>");
  asset->AddControlScheme("Keyboard", "Keyboard");
  return asset;
}

}  // namespace fl
