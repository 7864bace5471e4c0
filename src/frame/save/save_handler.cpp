/*
 * Turns the player's pose into a JSON text and back. Saving takes the pose from the SaveUnit on
 * the same object and hands the text to SaveSystem. Loading runs the other way and moves the
 * player only after the text has parsed, the rotation has been brought to unit length and the
 * player's StandingRule, if there is one, has accepted the position. Both leave their result in
 * lastOutcome, except that a save without a unit returns before touching it.
 */
#include "frame/save/save_handler.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "frame/save/save_system.h"
#include "frame/save/save_unit.h"
#include "kit/services/player_body.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

using Json = nlohmann::json;

std::string Number(float value) { return ShortestFloat(value); }

// A member that is a number a 32-bit float holds.
bool ReadNumber(const Json& object, const char* member, float& out, std::string& problem) {
  const auto found = object.find(member);
  if (found == object.end() || !found->is_number()) {
    problem = std::string("\"") + member + "\" is missing or not a number";
    return false;
  }
  out = found->get<float>();
  // The check follows the conversion on purpose: 1e39 is a fine double but lies beyond the largest
  // float, about 3.4e38, and becomes infinity only here.
  if (!std::isfinite(out)) {
    problem = std::string("\"") + member + "\" is too large";
    return false;
  }
  return true;
}

// Fills `out` in the order of `members`, so the caller's array needs at least that many slots. On
// failure the earlier slots are already written, and the problem gets the group in front, as in
// PLAYER_POSITION: "y" is missing or not a number.
bool ReadGroup(const Json& document, const char* group, std::initializer_list<const char*> members, float* out,
               std::string& problem) {
  const auto found = document.find(group);
  if (found == document.end() || !found->is_object()) {
    problem = std::string("\"") + group + "\" is missing or not an object";
    return false;
  }
  for (const char* member : members) {
    if (!ReadNumber(*found, member, *out++, problem)) {
      problem = std::string(group) + ": " + problem;
      return false;
    }
  }
  return true;
}

// The rotation of x, y, z, w scaled to unit length, worked in double so that a component as large
// as a float holds still gives its direction; nothing when all four are (nearly) zero.
std::optional<Quat> UnitRotation(const float* xyzw) {
  double length = 0;
  for (int i = 0; i < 4; ++i) length += static_cast<double>(xyzw[i]) * xyzw[i];
  length = std::sqrt(length);
  // Written as a negated comparison so that a NaN length would be refused as well.
  if (!(length > 1e-6)) return std::nullopt;
  const auto unit = [&](int i) { return static_cast<float>(xyzw[i] / length); };
  // The constructor takes w first while the array holds it last, hence index 3 in front. An input
  // of 0, 0, 0, 2 has length 2 and gives w = 1, which is no turn.
  return glm::normalize(Quat(unit(3), unit(0), unit(1), unit(2)));
}

}  // namespace

std::string SaveHandler::SaveObject::ToJson() const {
  const Vec3& p = PLAYER_POSITION;
  const Quat& q = PLAYER_ROTATION;
  return "{\"PLAYER_POSITION\":{\"x\":" + Number(p.x) + ",\"y\":" + Number(p.y) + ",\"z\":" + Number(p.z) +
         "},\"PLAYER_ROTATION\":{\"x\":" + Number(q.x) + ",\"y\":" + Number(q.y) + ",\"z\":" + Number(q.z) +
         ",\"w\":" + Number(q.w) + "}}";
}

std::optional<SaveHandler::SaveObject> SaveHandler::SaveObject::FromJson(const std::string& text,
                                                                         std::string& problem) {
  // With exceptions switched off, malformed text comes back as a discarded value instead of
  // throwing.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    problem = "the file is not a JSON object";
    return std::nullopt;
  }
  float position[3];
  float rotation[4];
  if (!ReadGroup(document, "PLAYER_POSITION", {"x", "y", "z"}, position, problem) ||
      !ReadGroup(document, "PLAYER_ROTATION", {"x", "y", "z", "w"}, rotation, problem)) {
    return std::nullopt;
  }
  const std::optional<Quat> q = UnitRotation(rotation);
  if (!q) {
    problem = "\"PLAYER_ROTATION\" is not a rotation";
    return std::nullopt;
  }
  return SaveObject{Vec3(position[0], position[1], position[2]), *q};
}

void SaveHandler::Awake() { unit = object().GetComponent<SaveUnit>(); }

// The folder is made when first needed, so a run that never saves leaves the data folder as it
// found it.
void SaveHandler::Save() {
  if (!unit) return;
  SaveSystem::Init();
  const SaveObject record{unit->GetPlayerPosition(), unit->GetPlayerRotation()};
  if (!SaveSystem::Save(record.ToJson())) {
    lastOutcome = Outcome::SaveFailed;
    return;
  }
  lastOutcome = Outcome::Saved;
  Log("Saved");
}

void SaveHandler::Load() {
  const std::optional<std::string> text = SaveSystem::Load();
  if (!text) {
    lastOutcome = Outcome::NoSave;
    Log("No save");
    return;
  }
  Log("Loaded: " + *text);
  std::string problem;
  const std::optional<SaveObject> record = SaveObject::FromJson(*text, problem);
  // A good record without a unit ends here too; `problem` is empty then, so the log names the
  // missing player instead.
  if (!record || !unit) {
    lastOutcome = Outcome::Unreadable;
    Log("SaveHandler: " + (record ? std::string("there is no player to place") : problem) +
        "; the player stays where they are");
    return;
  }
  // The rule is optional: a player without a StandingRule is placed wherever the record says.
  const StandingRule* bounds = unit->PLAYER ? unit->PLAYER->GetComponent<StandingRule>() : nullptr;
  if (bounds && !bounds->CanStandAt(record->PLAYER_POSITION, problem)) {
    lastOutcome = Outcome::Unreadable;
    Log("SaveHandler: " + problem + ", where the player cannot stand; the player stays where they are");
    return;
  }
  unit->SetPlayerPositionAndRotation(record->PLAYER_POSITION, record->PLAYER_ROTATION);
  // The view follows the player to the new place at once instead of gliding over.
  if (unit->PLAYER) {
    if (PlayerBody* body = unit->PLAYER->GetComponent<PlayerBody>()) body->SettleCamera();
  }
  lastOutcome = Outcome::Loaded;
}

}  // namespace fl

using fl::SaveHandler;

FL_REGISTER(SaveHandler) {
  FL_FIELD(unit);
  FL_FIELD(lastOutcome);
  FL_OP(Save);
  FL_OP(Load);
}
