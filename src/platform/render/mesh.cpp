/*
 * Builds triangle meshes, keeps their bounds and uploads them to the GPU when they are first
 * bound. The shape functions and MeshBuilder fill vertices and indices in whatever winding is
 * handy, then pass through Finish, which turns the triangles to match their normals and marks the
 * mesh changed. Code that edits a mesh afterwards has to call MarkChanged itself, or Bind keeps
 * drawing the old upload and the bounds go stale. ShadeNear darkens finished vertices and does
 * that call on its own.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/detail/gl.h"

namespace fl {

Mesh::Mesh(std::string meshName) : name(std::move(meshName)) {}

Mesh::~Mesh() { ReleaseGl(); }

// Names from an older context are dropped without a delete call: their objects went with that
// context, and the same number may now belong to something else in the new one.
void Mesh::ReleaseGl() {
  if (vao_.Valid()) glDeleteVertexArrays(1, &vao_.id);
  if (vbo_.Valid()) glDeleteBuffers(1, &vbo_.id);
  if (ibo_.Valid()) glDeleteBuffers(1, &ibo_.id);
  vao_ = vbo_ = ibo_ = {};
  uploaded_ = false;
}

// Leaves the GL names in place, so the next Bind refills the same buffers instead of making new
// ones.
void Mesh::MarkChanged() {
  uploaded_ = false;
  if (vertices.empty()) {
    boundsMin_ = boundsMax_ = {0, 0, 0};
    return;
  }
  boundsMin_ = boundsMax_ = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    boundsMin_ = glm::min(boundsMin_, v.position);
    boundsMax_ = glm::max(boundsMax_, v.position);
  }
}

std::array<Vec3, 8> CornersIn(const Mesh& mesh, const Mat4& model) {
  std::array<Vec3, 8> corners;
  const Vec3 low = mesh.boundsMin(), high = mesh.boundsMax();
  // The bits of i choose low or high per axis: i = 5 is binary 101, so high x, low y, high z.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 local(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    corners[i] = Vec3(model * Vec4(local, 1));
  }
  return corners;
}

WorldBox BoxAround(const Mesh& mesh, const Mat4& model) {
  // Starts inside out, so the first corner sets both ends. Under a rotation the result can be
  // larger than the mesh, as it encloses the turned bounds and not the vertices.
  WorldBox box{Vec3(1e30f), Vec3(-1e30f)};
  for (const Vec3& p : CornersIn(mesh, model)) {
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

// Darkens each vertex by the boxes near it and in front of its surface. Shade starts from 1 on
// every call and replaces the old value, so all the things have to come in one call. The result is
// per vertex, so a large face shows it only when it is split finely, as GridBox and GridPlane do.
void ShadeNear(Mesh& mesh, const Mat4& model, const std::vector<WorldBox>& things) {
  constexpr float kDarkest = 0.4f;   // under a thing, where it stands on the surface
  constexpr float kDeepest = 0.55f;  // of one thing alone
  constexpr float kFarthest = 0.6f;  // metres: the reach of the biggest things
  // The inverse transpose keeps normals at right angles to the surface under uneven scale; it
  // needs a model matrix that can be inverted.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(model)));
  for (MeshVertex& v : mesh.vertices) {
    const Vec3 p = Vec3(model * Vec4(v.position, 1));
    const Vec3 n = glm::normalize(turn * v.normal);
    float shade = 1;
    for (const WorldBox& b : things) {
      // Distance to the nearest point of the box, 0 for a vertex inside or touching it.
      const float d = glm::length(glm::clamp(p, b.min, b.max) - p);
      if (d >= kFarthest) continue;
      // How far the thing stands out in front of the surface, and how wide it is along it: a
      // wardrobe shades the floor round it far out, a door's casing the wall by it hardly at all.
      const Vec3 farthest = glm::mix(b.min, b.max, glm::step(Vec3(0), n));  // the corner furthest along n
      // A box wholly behind the surface gives 0 here, hence a reach of 0, and is skipped below.
      const float out = std::max(0.0f, glm::dot(farthest - p, n));
      const Vec3 size = b.max - b.min;
      const Vec3 along = glm::abs(n);
      // Removes the part of the size that lies along the normal and measures the diagonal of what
      // is left.
      const float across = glm::length(size - along * glm::dot(size, along));
      // For a floor vertex and a box 0.6 by 0.8 standing 2 high, out is 2 and across is 1, so
      // reach is the least of 1.2, 0.5 and 0.6: 0.5.
      const float reach = std::min({0.6f * out, 0.5f * across, kFarthest});
      if (reach <= 0.02f || d >= reach) continue;
      const float t = 1 - d / reach;
      // With that reach, a vertex 0.25 away has t = 0.5 and is multiplied by 1 - 0.55 * 0.25 =
      // 0.8625.
      shade *= 1 - kDeepest * t * t;
    }
    // Several things multiply: two touching ones give 0.45 * 0.45 = 0.2025, which is lifted to 0.4
    // here.
    v.shade = std::max(kDarkest, shade);
  }
  mesh.MarkChanged();
}

// A mesh without submeshes counts as one that spans all indices, and an index past the end gets
// the last submesh.
SubMesh Mesh::SubMeshAt(size_t i) const {
  if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  return submeshes[std::min(i, submeshes.size() - 1)];
}

// Leaves the vertex array bound for drawing, or returns false when there is nothing to draw or no
// context. The vertices and indices stay in memory after the upload, since a new context needs
// them again.
bool Mesh::Bind() {
  if (indices.empty() || vertices.empty() || !GlContextAlive()) return false;
  if (uploaded_ && vao_.Valid()) {
    glBindVertexArray(vao_.id);
    return true;
  }
  // Reached on the first bind and after a change of context; a mesh that was only marked changed
  // skips it and keeps its names.
  if (!vao_.Valid()) {
    const uint32_t generation = GlContextGeneration();
    vao_ = vbo_ = ibo_ = {0, generation};
    glGenVertexArrays(1, &vao_.id);
    glGenBuffers(1, &vbo_.id);
    glGenBuffers(1, &ibo_.id);
  }
  // The vertex array has to be bound first: it records the index buffer and attribute pointers set
  // below, which is why the early return above needs no more than this one bind.
  glBindVertexArray(vao_.id);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.id);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.id);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so vbo_ must
  // still be bound here.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(13);
  glVertexAttribPointer(13, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, shade)));
  uploaded_ = true;
  return true;
}

// Swaps two corners of each triangle whose edge cross product points against its vertex normals.
// The normals must therefore be set beforehand; indices stay within their own triangle, so submesh
// ranges remain right.
void OrientTriangles(Mesh& mesh) {
  auto& idx = mesh.indices;
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[idx[t]];
    const MeshVertex& b = mesh.vertices[idx[t + 1]];
    const MeshVertex& c = mesh.vertices[idx[t + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(idx[t + 1], idx[t + 2]);
  }
}

// Applies scale first, then rotation, then position: with scale 2, no rotation and position (5, 0,
// 0), the point (1, 0, 0) lands at (7, 0, 0).
Mat4 Pose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
  Mat4 m = glm::translate(Mat4(1), position);
  m = m * glm::mat4_cast(EulerToQuat(eulerDegrees));
  return glm::scale(m, scale);
}

namespace {

// A rectangle facing along normal, `up` its vertical axis as seen from the front.
void AddFace(Mesh& mesh, const Vec3& centre, const Vec3& normal, const Vec3& up, float halfWidth, float halfHeight) {
  // Has unit length only when up and normal are unit vectors at right angles. A normal of -Z with
  // up +Y gives +X.
  const Vec3 right = glm::cross(up, -normal);
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  const Vec3 corners[4] = {centre - right * halfWidth + up * halfHeight, centre + right * halfWidth + up * halfHeight,
                           centre + right * halfWidth - up * halfHeight, centre - right * halfWidth - up * halfHeight};
  // Goes round from the top left as the corners do, with v = 0 at the top to suit pictures stored
  // top row first.
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], normal, uvs[i]});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// A face split into a grid of cells no larger than `cell`, with texture coordinates in metres
// along the face.
void AddGridFace(Mesh& mesh, const Vec3& centre, const Vec3& normal, const Vec3& up, float halfWidth, float halfHeight,
                 float cell) {
  const Vec3 right = glm::cross(up, -normal);
  // Rounds up, so cells shrink to fit: a width of 2.5 with a cell of 1 gives 3 cells of about
  // 0.83. A face of no width still gets one.
  const int across = std::max(1, static_cast<int>(std::ceil(2 * halfWidth / cell)));
  const int down = std::max(1, static_cast<int>(std::ceil(2 * halfHeight / cell)));
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (int j = 0; j <= down; ++j) {
    for (int i = 0; i <= across; ++i) {
      const float x = -halfWidth + 2 * halfWidth * static_cast<float>(i) / static_cast<float>(across);
      const float y = halfHeight - 2 * halfHeight * static_cast<float>(j) / static_cast<float>(down);
      // The texture coordinates are placeholders that GridBox and GridPlane overwrite from the
      // positions.
      mesh.vertices.push_back({centre + right * x + up * y, normal, {0, 0}});
    }
  }
  // A row has one more vertex than cells, so a + row is the vertex straight below a.
  const auto row = static_cast<uint32_t>(across + 1);
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) {
      const uint32_t a = base + static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
      mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
    }
  }
}

// The shape functions and MeshBuilder::Build end here, so what they return has matching winding
// and fresh bounds.
MeshPtr Finish(MeshPtr mesh) {
  OrientTriangles(*mesh);
  mesh->MarkChanged();
  return mesh;
}

// A disc of the cylinder at height y facing up (+1) or down (-1).
void AddCap(Mesh& mesh, float radius, float y, float facing, int segments) {
  // The cap has vertices of its own, because the side's rim vertices carry normals that point
  // outwards.
  const auto centre = static_cast<uint32_t>(mesh.vertices.size());
  const Vec3 normal{0, facing, 0};
  mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const float c = std::cos(a), s = std::sin(a);
    mesh.vertices.push_back({{radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f - 0.5f * s}});
  }
  for (int i = 0; i < segments; ++i) {
    // Both caps list their corners in the same order; OrientTriangles turns the one that comes out
    // facing the wrong way.
    mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
  }
}

}  // namespace

namespace meshes {

MeshPtr Box(const Vec3& size) {
  auto mesh = std::make_shared<Mesh>("Box");
  // A negative size gives the same box as a positive one.
  const Vec3 h = glm::abs(size) * 0.5f;
  AddFace(*mesh, {0, 0, -h.z}, {0, 0, -1}, kUp, h.x, h.y);
  AddFace(*mesh, {0, 0, h.z}, {0, 0, 1}, kUp, h.x, h.y);
  AddFace(*mesh, {-h.x, 0, 0}, {-1, 0, 0}, kUp, h.z, h.y);
  AddFace(*mesh, {h.x, 0, 0}, {1, 0, 0}, kUp, h.z, h.y);
  AddFace(*mesh, {0, h.y, 0}, {0, 1, 0}, kForward, h.x, h.z);
  // With up reversed underneath, the texture's right still runs along +X, as on the top face.
  AddFace(*mesh, {0, -h.y, 0}, {0, -1, 0}, -kForward, h.x, h.z);
  return Finish(mesh);
}

MeshPtr GridBox(const Vec3& size, float cell) {
  auto mesh = std::make_shared<Mesh>("GridBox");
  const Vec3 h = glm::abs(size) * 0.5f;
  // Keeps a zero or negative cell from reaching the division that counts the cells.
  cell = std::max(cell, 0.01f);
  AddGridFace(*mesh, {0, 0, -h.z}, {0, 0, -1}, kUp, h.x, h.y, cell);
  AddGridFace(*mesh, {0, 0, h.z}, {0, 0, 1}, kUp, h.x, h.y, cell);
  AddGridFace(*mesh, {-h.x, 0, 0}, {-1, 0, 0}, kUp, h.z, h.y, cell);
  AddGridFace(*mesh, {h.x, 0, 0}, {1, 0, 0}, kUp, h.z, h.y, cell);
  AddGridFace(*mesh, {0, h.y, 0}, {0, 1, 0}, kForward, h.x, h.z, cell);
  AddGridFace(*mesh, {0, -h.y, 0}, {0, -1, 0}, -kForward, h.x, h.z, cell);
  for (MeshVertex& v : mesh->vertices) {
    const Vec3 n = glm::abs(v.normal);
    const Vec3& p = v.position;
    // Each normal lies along one axis, so this picks the two axes that span the face. The
    // coordinates come from the box's own space, so a texture runs on across neighbouring faces at
    // one scale.
    v.uv = n.x > 0.5f ? Vec2(p.z, p.y) : n.y > 0.5f ? Vec2(p.x, p.z) : Vec2(p.x, p.y);
  }
  return Finish(mesh);
}

MeshPtr GridPlane(const Vec2& size, float cell) {
  auto mesh = std::make_shared<Mesh>("GridPlane");
  AddGridFace(*mesh, {0, 0, 0}, kUp, kForward, std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f,
              std::max(cell, 0.01f));
  for (MeshVertex& v : mesh->vertices) v.uv = Vec2(v.position.x, v.position.z);
  return Finish(mesh);
}

MeshPtr Plane(const Vec2& size) {
  auto mesh = std::make_shared<Mesh>("Plane");
  AddFace(*mesh, {0, 0, 0}, kUp, kForward, std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  return Finish(mesh);
}

MeshPtr Quad(const Vec2& size) {
  auto mesh = std::make_shared<Mesh>("Quad");
  // Faces -Z, with the top of the texture towards +Y.
  AddFace(*mesh, {0, 0, 0}, -kForward, kUp, std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  return Finish(mesh);
}

MeshPtr Cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>("Cylinder");
  segments = std::clamp(segments, 3, 256);
  const float r = std::fabs(radius), half = std::fabs(height) * 0.5f;
  // One column more than segments: the last repeats the first column's place but has u = 1, so the
  // texture doesn't run backwards across the seam.
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float a = 2 * glm::pi<float>() * t;
    const Vec3 n{std::cos(a), 0, std::sin(a)};
    mesh->vertices.push_back({{n.x * r, half, n.z * r}, n, {t, 0}});
    mesh->vertices.push_back({{n.x * r, -half, n.z * r}, n, {t, 1}});
  }
  for (int i = 0; i < segments; ++i) {
    // Even vertices are the top rim and odd ones the bottom, so segment i uses 2i to 2i + 3.
    const auto b = static_cast<uint32_t>(2 * i);
    mesh->indices.insert(mesh->indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
  }
  AddCap(*mesh, r, half, 1, segments);
  AddCap(*mesh, r, -half, -1, segments);
  return Finish(mesh);
}

MeshPtr Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>("Sphere");
  segments = std::clamp(segments, 3, 256);
  // Two rings at least: with a single one, both triangle tests below would fail and the sphere
  // would have no faces.
  rings = std::clamp(rings, 2, 256);
  const float r = std::fabs(radius);
  for (int ring = 0; ring <= rings; ++ring) {
    const float v = static_cast<float>(ring) / static_cast<float>(rings);
    const float polar = glm::pi<float>() * v;
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      const float a = 2 * glm::pi<float>() * u;
      const Vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
      mesh->vertices.push_back({n * r, n, {u, v}});
    }
  }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = static_cast<uint32_t>(ring) * stride + static_cast<uint32_t>(i);
      const uint32_t b = a + stride;
      // At either pole a whole row of vertices shares one point, so the triangle with two corners
      // there is left out. With 3 segments and 2 rings, 6 triangles remain.
      if (ring > 0) mesh->indices.insert(mesh->indices.end(), {a, a + 1, b});
      if (ring < rings - 1) mesh->indices.insert(mesh->indices.end(), {a + 1, b + 1, b});
    }
  }
  return Finish(mesh);
}

}  // namespace meshes

// Appends a transformed copy of the part to the open submesh; the part's own submeshes are merged
// into it. A mirroring transform is fine, since Build turns the triangles round again.
MeshBuilder& MeshBuilder::Add(const Mesh& part, const Mat4& transform) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (const MeshVertex& v : part.vertices) {
    const Vec3 p = Vec3(transform * Vec4(v.position, 1));
    Vec3 n = normalMatrix * v.normal;
    const float length = glm::length(n);
    // A normal whose length comes out near zero or as NaN keeps its direction from the part
    // instead.
    n = length > 1e-8f ? n / length : v.normal;
    // Shade isn't carried over, so ShadeNear belongs after Build.
    vertices_.push_back({p, n, v.uv});
  }
  for (uint32_t i : part.indices) indices_.push_back(base + i);
  submeshes_.back().indexCount += static_cast<uint32_t>(part.indices.size());
  return *this;
}

MeshBuilder& MeshBuilder::NextSubMesh() {
  // Calling this twice in a row, or before the first Add, opens no empty submesh. A box of 36
  // indices, this call and a quad of 6 give the ranges {0, 36} and {36, 6}.
  if (submeshes_.back().indexCount == 0) return *this;
  submeshes_.push_back({static_cast<uint32_t>(indices_.size()), 0});
  return *this;
}

MeshPtr MeshBuilder::Build(std::string name) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  // Copies rather than moves, so the builder keeps its parts and a later Build includes them
  // again.
  mesh->vertices = vertices_;
  mesh->indices = indices_;
  mesh->submeshes = submeshes_;
  // Drops the range left open by a NextSubMesh that no Add followed, but keeps the sole submesh of
  // an empty builder.
  if (mesh->submeshes.size() > 1 && mesh->submeshes.back().indexCount == 0) mesh->submeshes.pop_back();
  return Finish(mesh);
}

}  // namespace fl
