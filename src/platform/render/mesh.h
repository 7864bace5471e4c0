#pragma once
// Meshes made by code: boxes, planes, cylinders, spheres and merged groups of them, with normals
// and UVs. Triangles face outward (clockwise seen from the front, as the world is left-handed).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gpu_name.h"

namespace fl {

struct MeshVertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0, 0};
  float shade = 1;  // how much of a room's light gets here: less where things meet
};

// A box in the world, along its axes.
struct WorldBox {
  Vec3 min{0, 0, 0}, max{0, 0, 0};
};

// A range of the index list drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Mesh {
 public:
  explicit Mesh(std::string name = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> submeshes;  // empty: one submesh over every index

  // Call after editing the lists: recomputes the bounds and uploads again on the next draw.
  void MarkChanged();
  Vec3 boundsMin() const { return boundsMin_; }
  Vec3 boundsMax() const { return boundsMax_; }
  size_t SubMeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
  SubMesh SubMeshAt(size_t i) const;

  // Binds the vertex array in the current context, uploading first; false if there is nothing
  // to draw.
  bool Bind();

 private:
  void ReleaseGl();
  Vec3 boundsMin_{0, 0, 0};
  Vec3 boundsMax_{0, 0, 0};
  bool uploaded_ = false;
  GlName vao_, vbo_, ibo_;
};

using MeshPtr = std::shared_ptr<Mesh>;

// Turns every triangle so that it faces the way its vertex normals point.
void OrientTriangles(Mesh& mesh);

// The eight corners of a mesh's bounds placed by model, and the box in the world round them.
std::array<Vec3, 8> CornersIn(const Mesh& mesh, const Mat4& model);
WorldBox BoxAround(const Mesh& mesh, const Mat4& model);

// Bakes the darkening where the mesh, placed by model, meets the things given: a vertex under one
// of them or beside it gets less of the room's light, the more the closer it is and the bigger
// the thing, out to about half the thing's height; things behind the surface shade nothing. The
// shade of many things multiplies, and never goes below a floor that keeps corners readable.
void ShadeNear(Mesh& mesh, const Mat4& model, const std::vector<WorldBox>& things);

// A pose for placing parts: position, Euler angles in degrees, scale.
Mat4 Pose(const Vec3& position, const Vec3& eulerDegrees = {0, 0, 0}, const Vec3& scale = {1, 1, 1});

namespace meshes {

// Centred on the origin. A box of this size; UVs span each face once.
MeshPtr Box(const Vec3& size = {1, 1, 1});
// A box whose faces are grids of cells no larger than `cell`, texture coordinates in metres: big
// walls and floors lit per vertex then still show where a lamp's light falls.
MeshPtr GridBox(const Vec3& size, float cell);
// Lies in X-Z facing up, a grid of cells no larger than `cell`, texture coordinates in metres.
MeshPtr GridPlane(const Vec2& size, float cell);
// Lies in X-Z facing up.
MeshPtr Plane(const Vec2& size = {10, 10});
// Stands in X-Y facing -Z, towards a camera that looks along +Z.
MeshPtr Quad(const Vec2& size = {1, 1});
// Along Y, with caps.
MeshPtr Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
MeshPtr Sphere(float radius = 0.5f, int segments = 16, int rings = 10);

}  // namespace meshes

// Merges parts into one mesh; each submesh takes one material of the renderer.
class MeshBuilder {
 public:
  MeshBuilder& Add(const Mesh& part, const Mat4& transform = Mat4(1));
  // Parts added after this go into a new submesh.
  MeshBuilder& NextSubMesh();
  MeshPtr Build(std::string name);

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> submeshes_{SubMesh{}};
};

}  // namespace fl
