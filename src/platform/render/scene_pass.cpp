// The 3D part of a frame: opaque surfaces first, then transparent ones and 3D text from back to
// front.
#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/atlas.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_pipeline.h"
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
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->isActiveAndEnabled() || !camera.Sees(r->object().layer())) continue;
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
      if (material && material->IsTransparent()) {
        transparent_.push_back(item);
      } else {
        // Opaque things go by their far side: big walls and floors, which hide little, go last.
        item.depth = depth + radius;
        opaque_.push_back(item);
      }
    }
  }
  for (TextMesh* t : world.FindObjectsOfType<TextMesh>()) {
    if (!t->isActiveAndEnabled() || t->text.empty() || !camera.Sees(t->object().layer())) continue;
    const Mat4 model = t->object().WorldMatrix();
    const Vec3 origin = Vec3(model[3]);
    if (!SphereVisible(planes, origin, t->characterSize * static_cast<float>(t->text.size()) + 1)) continue;
    t->Quads();  // lays out and rasterises now, before the atlas is uploaded
    transparent_.push_back({nullptr, {}, nullptr, t, model, -(view * Vec4(origin, 1)).z});
  }
  // Near to far: the depth test then spares the software renderer most hidden pixels.
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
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

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  SetLights(toLight, light, ambient);
  glActiveTexture(GL_TEXTURE0);
  current_ = nullptr;
  for (const DrawItem& item : opaque_) DrawSurface(item, viewProjection);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : transparent_) {
    if (item.text) {
      DrawText(item, viewProjection, toLight, light, ambient);
    } else {
      DrawSurface(item, viewProjection);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void GlRenderer::SetLights(const Vec3& toLight, const Vec3& light, const Vec3& ambient) {
  for (const SurfaceProgram* p : {&surface_, &textured_}) {
    glUseProgram(p->id);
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

void GlRenderer::DrawSurface(const DrawItem& item, const Mat4& viewProjection) {
  if (item.part.indexCount == 0 || !item.mesh->Bind()) return;
  static const Material kDefault = [] {
    Material m;
    m.name = "Default";
    m.color = {0.8f, 0.8f, 0.8f, 1};
    return m;
  }();
  const Material& m = item.material ? *item.material : kDefault;
  const GLuint texture = m.mainTexture ? m.mainTexture->GlId() : 0;
  const SurfaceProgram& p = texture ? textured_ : surface_;
  UseSurface(p);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  const Mat4 mvp = viewProjection * item.model;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  glUniformMatrix4fv(p.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform2f(p.uvScale, m.mainTextureScale.x, m.mainTextureScale.y);
  glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
  glUniform3f(p.emission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
  glUniform1f(p.unlit, m.unlit ? 1.0f : 0.0f);
  // A mirrored object turns its triangles around.
  glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.part.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(item.part.firstIndex) * sizeof(uint32_t)));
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
