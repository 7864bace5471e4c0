#pragma once
// A material: how a surface looks. Shared between renderers, or copied per object when a
// renderer's material() is asked for (so changing it changes that object alone).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace fl {

class Texture;

class Material {
 public:
  // Makes a material and registers it under its name (the newest one wins a name).
  static std::shared_ptr<Material> Create(std::string name, Color color = {});
  // A live material made by Create with this name, or nullptr.
  static std::shared_ptr<Material> FindByName(std::string_view name);
  // An unregistered copy with the same name.
  std::shared_ptr<Material> Clone() const;

  std::string name;
  Color color;                     // "_Color": the main colour
  Texture* mainTexture = nullptr;  // "_MainTex"
  Vec2 mainTextureScale{1, 1};
  Color emissionColor{0, 0, 0, 1};  // "_EmissionColor": added after lighting
  bool transparent = false;         // blended and drawn back to front (also when color.a < 1)
  bool unlit = false;               // colour and texture only, no shading

  // Colour properties by their shader names: "_Color", "_EmissionColor". Others are ignored.
  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  bool IsTransparent() const;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace fl
