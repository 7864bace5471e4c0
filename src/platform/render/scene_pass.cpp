// The 3D part of a frame: opaque surfaces first, then transparent ones and 3D text from back to
// front.
#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/world.h"
#include "platform/render/atlas.h"
#include "platform/render/camera.h"
#include "platform/render/detail/render_pipeline.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"

namespace fl {
namespace {

using Planes = std::array<Vec4, 6>;

// The six planes of the view volume, pointing inwards (from the combined matrix's rows).
Planes FrustumPlanes(const Mat4& m) {
  const Mat4 t = glm::transpose(m);
  Planes p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
  return p;
}

bool SphereVisible(const Planes& planes, const Vec3& centre, float radius) {
  for (const Vec4& plane : planes) {
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

void GlRenderer::Gather(World& world, const Camera& camera, const Mat4& view, const Mat4& viewProjection) {
  opaque_.clear();
  transparent_.clear();
  const Planes planes = FrustumPlanes(viewProjection);
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (&r->world() != &world || !r->isActiveAndEnabled() || !camera.Sees(r->object().layer())) continue;
    Vec3 centre;
    float radius = 0;
    if (!r->WorldBounds(centre, radius) || !SphereVisible(planes, centre, radius)) continue;
    Mesh* mesh = r->mesh();
    const Mat4 model = r->object().WorldMatrix();
    const float depth = -(view * Vec4(centre, 1)).z;
    const auto& materials = r->sharedMaterials();
    for (size_t i = 0; i < mesh->SubMeshCount(); ++i) {
      const Material* material = materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
      DrawItem item{mesh, mesh->SubMeshAt(i), material, nullptr, model, depth};
      if (item.part.indexCount == 0) continue;
      if (material && material->IsTransparent()) {
        transparent_.push_back(item);
      } else {
        // Opaque things go by their far side: big walls and floors, which hide little, go last.
        item.depth = depth + radius;
        opaque_.push_back(item);
      }
    }
  }
  for (TextMesh* t : TextMesh::Enabled()) {
    if (&t->world() != &world || !t->isActiveAndEnabled() || t->text.empty()) continue;
    if (!camera.Sees(t->object().layer())) continue;
    const Mat4 model = t->object().WorldMatrix();
    const Vec3 origin = Vec3(model[3]);
    if (!SphereVisible(planes, origin, t->characterSize * static_cast<float>(t->text.size()) + 1)) continue;
    t->Quads();  // its glyphs go into the atlas now, before anything of the scene is drawn
    transparent_.push_back({nullptr, {}, nullptr, t, model, -(view * Vec4(origin, 1)).z});
  }
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  BatchOpaque();
}

namespace {

GLuint TextureOf(const DrawItem& item) {
  return item.material && item.material->mainTexture ? item.material->mainTexture->GlId() : 0;
}

bool Mirrored(const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0; }

// Draws that can share one instanced call: same mesh part, same texture, same facing.
bool SameDraw(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.part.firstIndex == b.part.firstIndex && a.part.indexCount == b.part.indexCount &&
         TextureOf(a) == TextureOf(b) && Mirrored(a.model) == Mirrored(b.model);
}

bool DrawOrder(const DrawItem& a, const DrawItem& b) {
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  if (a.part.firstIndex != b.part.firstIndex) return a.part.firstIndex < b.part.firstIndex;
  const GLuint ta = TextureOf(a), tb = TextureOf(b);
  if (ta != tb) return ta < tb;
  const bool ma = Mirrored(a.model), mb = Mirrored(b.model);
  if (ma != mb) return mb;
  return a.depth < b.depth;
}

}  // namespace

void GlRenderer::BatchOpaque() {
  std::sort(opaque_.begin(), opaque_.end(), DrawOrder);
  batches_.clear();
  for (size_t i = 0; i < opaque_.size(); ++i) {
    if (batches_.empty() || !SameDraw(opaque_[batches_.back().first], opaque_[i])) {
      batches_.push_back({i, 0, opaque_[i].depth});
    }
    Batch& b = batches_.back();
    ++b.count;
    b.depth = std::min(b.depth, opaque_[i].depth);
  }
  // Near to far: the depth test then spares the software renderer most hidden pixels.
  std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) { return a.depth < b.depth; });
}

void GlRenderer::DrawScene(World& world) {
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.scene());
  glViewport(0, 0, targets_.sceneWidth(), targets_.sceneHeight());
  glDisable(GL_SCISSOR_TEST);
  Camera* camera = Camera::Active(world);
  const Color background = camera ? camera->backgroundColor : Color{0.06f, 0.06f, 0.08f, 1};
  glClearColor(background.r, background.g, background.b, 1);
  glClearDepthf(1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;

  const float aspect = static_cast<float>(targets_.sceneWidth()) / static_cast<float>(targets_.sceneHeight());
  const Mat4 view = camera->ViewMatrix();
  const Mat4 viewProjection = camera->ProjectionMatrix(aspect) * view;
  Gather(world, *camera, view, viewProjection);

  const Light* sun = Light::Main(world);
  const Vec3 toLight = sun ? -sun->direction() : Vec3(0, 1, 0);
  const Vec3 light = sun ? Rgb(sun->color) * sun->intensity : Vec3(0);
  const Vec3 ambient = Rgb(RenderSettings::Of(world).ambientLight);

  UploadInstances();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  SetFrameUniforms(viewProjection, toLight, light, ambient);
  glActiveTexture(GL_TEXTURE0);
  current_ = nullptr;
  size_t instance = 0;
  for (const Batch& b : batches_) {
    DrawSurfaces(b.first, b.count, instance);
    instance += b.count;
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < transparent_.size(); ++i) {
    if (transparent_[i].text) {
      DrawText(transparent_[i], viewProjection, toLight, light, ambient);
    } else {
      DrawSurfaces(opaque_.size() + i, 1, instance + i);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void GlRenderer::SetFrameUniforms(const Mat4& viewProjection, const Vec3& toLight, const Vec3& light,
                                  const Vec3& ambient) {
  for (const SurfaceProgram* p : {&surface_, &textured_}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p->toLight, 1, glm::value_ptr(toLight));
    glUniform3fv(p->lightColor, 1, glm::value_ptr(light));
    glUniform3fv(p->ambient, 1, glm::value_ptr(ambient));
    glUniform1i(p->texture, 0);
  }
}

void GlRenderer::UseSurface(const SurfaceProgram& program) {
  if (current_ == &program) return;
  current_ = &program;
  glUseProgram(program.id);
}

namespace {

const Material& MaterialOf(const DrawItem& item) {
  static const Material kDefault = [] {
    Material m;
    m.name = "Default";
    m.color = {0.8f, 0.8f, 0.8f, 1};
    return m;
  }();
  return item.material ? *item.material : kDefault;
}

}  // namespace

// Instance data of every draw of the frame, in the order the batches and then the transparent
// items take them.
void GlRenderer::UploadInstances() {
  instances_.clear();
  auto add = [&](const DrawItem& item) {
    Instance in{};
    const Material& m = MaterialOf(item);
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    std::copy_n(glm::value_ptr(item.model), 16, in.model);
    std::copy_n(glm::value_ptr(normal), 9, in.normal);
    const Color c = m.color, e = m.emissionColor;
    std::copy_n(&c.r, 4, in.color);
    in.emissionUnlit[0] = e.r;
    in.emissionUnlit[1] = e.g;
    in.emissionUnlit[2] = e.b;
    in.emissionUnlit[3] = m.unlit ? 1.0f : 0.0f;
    in.uvScale[0] = m.mainTextureScale.x;
    in.uvScale[1] = m.mainTextureScale.y;
    instances_.push_back(in);
  };
  for (const Batch& b : batches_) {
    for (size_t i = b.first; i < b.first + b.count; ++i) add(opaque_[i]);
  }
  for (const DrawItem& item : transparent_) add(item);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);
}

// Draws count equal items starting at `first` (an index into opaque_, or past its end into
// transparent_) with their instances from `instance` on.
void GlRenderer::DrawSurfaces(size_t first, size_t count, size_t instance) {
  const DrawItem& item = first < opaque_.size() ? opaque_[first] : transparent_[first - opaque_.size()];
  if (!item.mesh->Bind()) return;
  const GLuint texture = TextureOf(item);
  UseSurface(texture ? textured_ : surface_);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const size_t base = instance * sizeof(Instance);
  auto attribute = [&](GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + offset));
    glVertexAttribDivisor(location, 1);
  };
  for (GLuint column = 0; column < 4; ++column) attribute(3 + column, 4, offsetof(Instance, model) + column * 16);
  for (GLuint column = 0; column < 3; ++column) attribute(7 + column, 3, offsetof(Instance, normal) + column * 12);
  attribute(10, 4, offsetof(Instance, color));
  attribute(11, 4, offsetof(Instance, emissionUnlit));
  attribute(12, 2, offsetof(Instance, uvScale));
  // A mirrored object turns its triangles around.
  glFrontFace(Mirrored(item.model) ? GL_CCW : GL_CW);
  glDrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(item.part.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<uintptr_t>(item.part.firstIndex) * sizeof(uint32_t)),
      static_cast<GLsizei>(count));
}

void GlRenderer::DrawText(const DrawItem& item, const Mat4& viewProjection, const Vec3& toLight, const Vec3& light,
                          const Vec3& ambient) {
  const auto& quads = item.text->Quads();
  if (quads.empty()) return;
  textVertices_.clear();
  for (const TextMesh::Quad& q : quads) {
    const Vec2 texels[4] = {q.texel, q.texel + Vec2(q.size.x, 0), q.texel + q.size, q.texel + Vec2(0, q.size.y)};
    for (int corner : {0, 1, 2, 0, 2, 3}) {
      const Vec3& p = q.corners[corner];
      textVertices_.insert(textVertices_.end(), {p.x, p.y, p.z, texels[corner].x, texels[corner].y});
    }
  }
  const GLuint atlasId = Atlas::Get().GlId();
  glUseProgram(text_.id);
  current_ = nullptr;
  const Mat4 mvp = viewProjection * item.model;
  glUniformMatrix4fv(text_.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
  const float scale = 1.0f / static_cast<float>(Atlas::Get().size());
  glUniform2f(text_.atlasScale, scale, scale);
  Color c = item.text->color;
  if (!item.text->emissive) {
    const Vec3 facing = -glm::normalize(Vec3(item.model[2]));
    const float wrap = glm::dot(facing, toLight) * 0.5f + 0.5f;
    const Vec3 lit = Vec3(c.r, c.g, c.b) * (ambient + light * wrap * wrap);
    c = {lit.x, lit.y, lit.z, c.a};
  }
  glUniform4f(text_.color, c.r, c.g, c.b, c.a);
  glUniform1i(text_.atlas, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasId);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textVertices_.size() * sizeof(float)), textVertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(textVertices_.size() / 5));
  glEnable(GL_CULL_FACE);
}

}  // namespace fl
