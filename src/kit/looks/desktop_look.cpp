/*
 * Builds two shared pieces of the desktop's look out of nested builder calls: a display-only
 * progress bar and an app's sign-in form. Both create the child objects first and then hand them
 * to the slider or input field that drives them. The form's events reach the app as operations
 * called by name, so the app's object must answer to those names.
 */
#include "kit/looks/desktop_look.h"

#include "content/registration_strings.h"
#include "kit/text_styles.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"

namespace fl::desktop {

Slider& ProgressBar(Ui parent, std::string name, const Color& fill, float maximum) {
  Ui bar = parent.Child(std::move(name));
  bar.Box(kLoaderTrack);
  Ui area = bar.Child("FillArea").Stretch();
  // Starts as a strip of no width along the left edge, at the track's full height; the slider gets
  // it as its fill.
  Ui filled = area.Child("Fill").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(0, 0).Box(fill).Passive();
  return bar.Add<Slider>([&](Slider& s) {
    s.fillRect = &filled.object();
    s.interactable = false;
    s.SetMaxValue(maximum);
    // Sets the starting value without telling listeners, so building the bar does not look like
    // progress.
    s.SetValueWithoutNotify(0);
  });
}

RegistrationScreen SignInScreen(Ui view, const LocalText& title, const LocalText& pitch, const SignInLook& look,
                                const LocalText& button, SceneObject& app, std::string operation) {
  Ui screen = view.Child("RegisterScreen").Stretch().Box(look.background);
  screen.Child("Title").Anchor(0.5f, 1).At(0, -60).Size(900, 80).Text(title, style::kSign.In(look.title));
  screen.Child("Pitch").Anchor(0.5f, 1).At(0, -140).Size(1000, 50).Text(pitch, style::kBodyLarge.In(look.pitch));
  screen.Child("SignIn").Anchor(0.5f, 1).At(0, -210).Size(600, 50).Text(text::SignInTitle,
                                                                        style::kButtonLarge.In(look.ink));
  // The field, notice and button all hang from this by their top edges: the field spans -280 to
  // -356, the notice starts at -372 and ends at -416, and the button starts at -430. Moving it
  // shifts all three together.
  constexpr float kFieldTop = -280;
  Ui box = screen.Child("LoginField").Anchor(0.5f, 1).At(0, kFieldTop).Size(560, 76).Box(look.field);
  Ui typed = box.Child("Text").Stretch(16).Words("", style::kButtonLarge.Regular().Left().In(look.typed));
  Ui hint =
      box.Child("Placeholder").Stretch(16).Text(text::LoginPlaceholder, style::kButton.Regular().Left().In(look.hint));
  InputField& field = box.Add<InputField>([&](InputField& f) {
    f.textComponent = &typed.label();
    f.placeholder = &hint.object();
  });
  // The error goes as soon as the player turns to the field again, not only once they type.
  field.onValueChanged.AddBinding(app, "RegisterFieldDown");
  field.onSelect.AddBinding(app, "RegisterFieldDown");
  Ui error = screen.Child("ErrorReg")
                 .Anchor(0.5f, 1)
                 .At(0, kFieldTop - 92)
                 .Size(800, 44)
                 .Text(text::WrongLogin, style::kBody.Bold().In(look.error));
  // Hidden only after it is fully built; the app gets it in the returned record to show on a
  // failed login.
  error.Active(false);
  screen.Child("RegisterButton")
      .Anchor(0.5f, 1)
      .At(0, kFieldTop - 150)
      .Size(560, 84)
      .Button(look.button)
      .Caption(button, style::kButton.In(look.caption))
      .Calls(app, std::move(operation));
  // The loader is looked up beside the view, so it must already exist when this runs; without a
  // parent or such a child the record holds null.
  SceneObject* window = view.object().parent();
  return {&screen.object(), &field, &error.object(), window ? window->FindChild("Loader") : nullptr};
}

}  // namespace fl::desktop
