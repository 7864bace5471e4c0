/*
 * Keeps a spot's level under its object's name and shows it as a colour and a tag. Steps raise the
 * level and Action lowers it; both then blend to the new colour, set the tag and store.
 */
#include "life/chores/dirtiness.h"

#include <algorithm>

#include "kit/pref_keys.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace fl {

// A stored level the spot has no colour for (only a fault writes one) reads as the nearest it has.
void Dirtiness::OnEnable() {
  const int stored = keys::ReadInt(Prefs(), object().name(), Dirtiest());
  // With four colours a stored 7 reads as 3 and a -1 as 0. With no colours Dirtiest() is -1, and
  // the inner max keeps the upper bound from falling below the lower, which std::clamp forbids.
  DirtinessLevel = std::clamp(stored, 0, std::max(Dirtiest(), 0));
  if (stored != DirtinessLevel) {
    Log("Dirtiness: \"" + object().name() + "\" holds level " + std::to_string(stored) + "; reading it as " +
        std::to_string(DirtinessLevel));
  }
  DirtinessCheck();
  Retag();
}

void Dirtiness::DirtinessCheck() {
  // The level indexes DirtinessColor below, so one outside it changes nothing.
  if (!mesh || DirtinessLevel < 0 || DirtinessLevel > Dirtiest()) return;
  world().tweens().Cancel(blend_);  // the newest level wins over a blend still under way
  MeshRenderer* target = mesh;
  blend_ = world()
               .tweens()
               .Value(&object(), target->color(), DirtinessColor[static_cast<size_t>(DirtinessLevel)], kBlendSeconds,
                      [target](const Color& c) { target->SetColor(c); })
               .id();
}

void Dirtiness::Retag() { object().SetTag(DirtinessLevel <= 0 ? "Untagged" : "Dirt"); }

void Dirtiness::Store() const { Prefs().SetInt(object().name(), DirtinessLevel); }

void Dirtiness::Action() {
  if (DirtinessLevel <= 0) return;
  --DirtinessLevel;
  DirtinessCheck();
  if (DirtinessLevel <= 0) object().SetTag("Untagged");
  Store();
}

void Dirtiness::OnTriggerEnter(SceneObject& other) {
  // Steps onto a spot already at its dirtiest are not counted.
  if (!other.CompareTag("Player") || DirtinessLevel >= Dirtiest()) return;
  StepsLevel = SaturatingAdd(StepsLevel, 1);
  // Sweeping leaves the count alone: after three steps and a sweep, two more steps still dirty the
  // spot.
  if (StepsLevel < kStepsPerLevel) return;
  ++DirtinessLevel;
  StepsLevel = 0;
  DirtinessCheck();
  object().SetTag("Dirt");
  Store();
}

}  // namespace fl

using fl::Dirtiness;

FL_REGISTER(Dirtiness) {
  FL_FIELD(DirtinessLevel);
  FL_FIELD(StepsLevel);
  FL_FIELD(DirtinessColor);
  FL_FIELD(mesh);
  FL_OP(Action);
  FL_OP(DirtinessCheck);
}
