/*
 * Turns sizes, names and colours into the textures, materials, meshes and scene objects a room is
 * made of. Single pieces go through Shape, which makes a child, poses it and gives it a renderer;
 * Block adds a collider to that. Model instead collects posed parts in memory, and nothing reaches
 * the scene until Build merges them onto an object.
 */
#include "kit/flat_build.h"

#include <cmath>

#include "content/assets/assets.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace fl::flat {

// Looks among the registered textures first, so picture data is registered only when the name is
// not found there. A name in both asset sets resolves to the texture, not the sprite; one in
// neither gives nullptr.
Texture* FlatTexture(std::string_view name) {
  if (Texture* known = Texture::FindByName(name)) return known;
  const assets::ImageData* picture = assets::Texture(name);
  if (!picture) picture = assets::Sprite(name);
  if (!picture) return nullptr;
  return Texture::Register(std::string(name), ImageData{picture->width, picture->height, picture->rgba});
}

MaterialPtr Surface(std::string name, Color color, std::string_view texture, float tilesPerMetre) {
  MaterialPtr m = Material::Create(std::move(name), color);
  if (!texture.empty()) m->mainTexture = FlatTexture(texture);
  m->mainTextureScale = {tilesPerMetre, tilesPerMetre};
  return m;
}

MaterialPtr Glow(std::string name, Color color) {
  MaterialPtr m = Material::Create(std::move(name), color);
  m->unlit = true;
  return m;
}

MeshPtr TiledBox(const Vec3& size) {
  MeshPtr mesh = meshes::Box(size);
  for (MeshVertex& v : mesh->vertices) {
    // The normal's largest axis picks the two position axes that lie in the face. A face 3 m wide
    // spans 3 units of u, so a surface with tilesPerMetre 2 repeats its texture 6 times across it.
    const Vec3 n = glm::abs(v.normal);
    const Vec3& p = v.position;
    if (n.x > 0.5f) {
      v.uv = {p.z, p.y};
    } else if (n.y > 0.5f) {
      v.uv = {p.x, p.z};
    } else {
      v.uv = {p.x, p.y};
    }
  }
  mesh->MarkChanged();
  return mesh;
}

BoxCollider& Collide(SceneObject& object, const Vec3& size, const Vec3& centre) {
  return object.AddComponent<BoxCollider>([&](BoxCollider& b) {
    b.size = size;
    b.center = centre;
  });
}

SceneObject& Placed(SceneObject& parent, std::string name, const Vec3& at, float yaw) {
  SceneObject& o = parent.AddChild(std::move(name));
  o.SetLocalPosition(at);
  o.SetLocalEulerAngles({0, yaw, 0});
  return o;
}

SceneObject& Shape(SceneObject& parent, std::string name, MeshPtr mesh, const Vec3& position,
                   const MaterialPtr& surface, const Vec3& euler) {
  SceneObject& o = parent.AddChild(std::move(name));
  o.SetLocalPosition(position);
  o.SetLocalEulerAngles(euler);
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  r.SetMesh(std::move(mesh));
  r.SetSharedMaterial(surface);
  return o;
}

SceneObject& Block(SceneObject& parent, std::string name, const Vec3& centre, const Vec3& size,
                   const MaterialPtr& surface) {
  SceneObject& o = Shape(parent, std::move(name), TiledBox(size), centre, surface);
  // The object already stands at centre, so the collider keeps its default zero offset; passing
  // centre again would shift it twice.
  Collide(o, size);
  return o;
}

Model& Model::Add(const MeshPtr& part, const MaterialPtr& surface, const Vec3& position, const Vec3& euler) {
  auto group = groups_.begin();
  while (group != groups_.end() && group->first != surface) ++group;
  if (group == groups_.end()) {
    groups_.push_back({surface, {}});
    // push_back may reallocate and invalidate the iterator, so it is taken again from the end.
    group = groups_.end() - 1;
  }
  group->second.push_back({part, Pose(position, euler)});
  return *this;
}

Model& Model::Box(const MaterialPtr& surface, const Vec3& centre, const Vec3& size, const Vec3& euler) {
  return Add(TiledBox(size), surface, centre, euler);
}

MeshRenderer& Model::Build(SceneObject& object, const std::string& name) const {
  MeshBuilder builder;
  std::vector<MaterialPtr> surfaces;
  for (const auto& [surface, parts] : groups_) {
    for (const Part& part : parts) builder.Add(*part.mesh, part.pose);
    // Closes the submesh after each group, keeping submesh i matched with surfaces[i]; both follow
    // the order in which surfaces were first added.
    builder.NextSubMesh();
    surfaces.push_back(surface);
  }
  MeshRenderer& r = object.AddComponent<MeshRenderer>();
  r.SetMesh(builder.Build(name));
  r.SetSharedMaterials(std::move(surfaces));
  return r;
}

}  // namespace fl::flat
