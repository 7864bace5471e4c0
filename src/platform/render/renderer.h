#pragma once
// What draws an object in 3D: Renderer holds the materials; MeshRenderer draws its object's
// MeshFilter mesh with them, one material per submesh.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace fl {

class Renderer : public Component {
 public:
  // The first material, shared with every renderer that uses it.
  MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // This object's own copy of its first material, made on the first call; changing it changes
  // this object alone.
  Material& material();

  // The main colour of its material (writing it makes the object's own copy).
  Color color() const;
  void SetColor(const Color& c) { material().color = c; }
  std::string materialName() const;
  // Swaps in the registered material of that name; "" or why not.
  std::string SetMaterialByName(const std::string& name);

  // A sphere around what it draws, in world space; false when it draws nothing.
  virtual bool WorldBounds(Vec3& centre, float& radius) const = 0;

  // Whether it throws shadows. Things held in the hand and marks on a surface do not: they
  // would move a shadow every frame or darken what they lie on.
  bool castShadows = true;

 protected:
  std::vector<MaterialPtr> materials_;
  bool ownsFirst_ = false;
};

class MeshFilter : public Component {
 public:
  MeshPtr mesh;
};

class MeshRenderer : public Renderer {
 public:
  // Sets the mesh of the object's MeshFilter, adding one when missing.
  void SetMesh(MeshPtr mesh);
  Mesh* mesh() const;
  bool WorldBounds(Vec3& centre, float& radius) const override;

  ~MeshRenderer() override;
  void OnEnable() override;
  void OnDisable() override;
  // The enabled mesh renderers of every world, in the order they were made.
  static const std::vector<MeshRenderer*>& Enabled();
};

// Registers the drawing module's component classes with the reflection registry.
void RegisterRenderClasses();

}  // namespace fl
