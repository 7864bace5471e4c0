#pragma once
// The small vocabulary the flat is built with: surfaces (a colour, maybe a texture tiled by the
// metre), blocks that stand in the way, and models merged from parts, one mesh per object.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace fl {

class BoxCollider;
class MeshRenderer;
class SceneObject;
class Texture;

namespace flat {

// The flat's layers: what the action ray may meet, and the player's own capsule.
inline constexpr int kPlayerLayer = 8;

// A texture of the generated set, by name (made on first use).
Texture* FlatTexture(std::string_view name);
// A surface registered under its name. tilesPerMetre repeats a texture on tiled meshes.
MaterialPtr Surface(std::string name, Color color, std::string_view texture = {}, float tilesPerMetre = 1);
// A surface that glows with its own colour, unlit.
MaterialPtr Glow(std::string name, Color color);

// A box whose texture coordinates run in metres along each face, so textures tile evenly.
MeshPtr TiledBox(const Vec3& size);

// An empty object at a place in its parent, turned by yaw degrees about the vertical.
SceneObject& Placed(SceneObject& parent, std::string name, const Vec3& at, float yaw = 0);
// A box the player cannot pass: drawn with the surface, collider of the same size.
SceneObject& Block(SceneObject& parent, std::string name, const Vec3& centre, const Vec3& size,
                   const MaterialPtr& surface);
// Something drawn only: no collider.
SceneObject& Shape(SceneObject& parent, std::string name, MeshPtr mesh, const Vec3& position,
                   const MaterialPtr& surface, const Vec3& euler = {0, 0, 0});
BoxCollider& Collide(SceneObject& object, const Vec3& size, const Vec3& centre = {0, 0, 0});

// Parts merged into one mesh, one submesh per surface, drawn by one renderer.
class Model {
 public:
  Model& Add(const MeshPtr& part, const MaterialPtr& surface, const Vec3& position, const Vec3& euler = {0, 0, 0});
  Model& Box(const MaterialPtr& surface, const Vec3& centre, const Vec3& size, const Vec3& euler = {0, 0, 0});
  // Adds the merged mesh and its renderer to the object.
  MeshRenderer& Build(SceneObject& object, const std::string& name) const;

 private:
  struct Part {
    MeshPtr mesh;
    Mat4 pose;
  };
  std::vector<std::pair<MaterialPtr, std::vector<Part>>> groups_;
};

}  // namespace flat
}  // namespace fl
