// The shadow maps of a frame. They are drawn again only when what they show changed: the sun's
// when the sun turned by more than a small angle or a caster moved, a lamp's when it was switched
// on or a caster in its reach moved. The clock turns the sun a quarter of a degree a second, so
// on most frames no map is drawn at all.
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/world.h"
#include "platform/render/detail/render_pipeline.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace fl {
namespace {

constexpr int kSunMapSize = 512;  // medium: texels of 2 to 3 cm, and the filter softens their edges
constexpr int kSharpSunMapSize = 1024;
constexpr int kLampMapSize = 256;
constexpr float kSunTurnBeforeRedraw = 0.5f;  // degrees
constexpr float kLampFieldOfView = 150;       // degrees: the floor and walls below a ceiling lamp

// FNV-1a over raw bytes.
uint64_t Mix(uint64_t hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ULL;
  return hash;
}

constexpr uint64_t kHashStart = 14695981039346656037ULL;

bool Casts(const Material* m) { return !m || (!m->unlit && !m->IsTransparent()); }

Vec3 UpFor(const Vec3& direction) { return std::abs(direction.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0); }

}  // namespace

void GlRenderer::GatherCasters(World& world) {
  casters_.clear();
  casterBounds_.clear();
  uint64_t key = kHashStart;
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (&r->world() != &world || !r->isActiveAndEnabled() || !r->castShadows) continue;
    Vec3 centre;
    float radius = 0;
    if (!r->WorldBounds(centre, radius)) continue;
    Mesh* mesh = r->mesh();
    const Mat4 model = r->object().WorldMatrix();
    const auto& materials = r->sharedMaterials();
    bool any = false;
    for (size_t i = 0; i < mesh->SubMeshCount(); ++i) {
      const Material* m = MaterialAt(materials, i);
      const SubMesh part = mesh->SubMeshAt(i);
      if (part.indexCount == 0 || !Casts(m)) continue;
      casters_.push_back({mesh, part, m, nullptr, model, 0, {}});
      casterBounds_.emplace_back(centre, radius);
      any = true;
    }
    if (!any) continue;
    key = Mix(key, &mesh, sizeof(mesh));
    key = Mix(key, glm::value_ptr(model), sizeof(Mat4));
  }
  castersKey_ = key;
}

void GlRenderer::PrepareShadows() {
  const bool sunTurned = glm::dot(toLight_, sunShadowDirection_) < std::cos(glm::radians(kSunTurnBeforeRedraw));
  if (sunShadows_ && !casterBounds_.empty() &&
      (sunTurned || sunShadowKey_ != castersKey_ || !sunShadow_.ready() ||
       sunShadow_.size() != (sharpShadows_ ? kSharpSunMapSize : kSunMapSize))) {
    if (sunShadow_.Ensure(sharpShadows_ ? kSharpSunMapSize : kSunMapSize)) {
      // An orthographic view along the light that just holds every caster.
      const Vec3 along = -toLight_;
      const Mat4 view = glm::lookAt(Vec3(0), along, UpFor(along));
      Vec3 low(1e30f), high(-1e30f);
      for (const Vec4& b : casterBounds_) {
        const Vec3 c = Vec3(view * Vec4(Vec3(b), 1));
        low = glm::min(low, c - Vec3(b.w));
        high = glm::max(high, c + Vec3(b.w));
      }
      const Mat4 projection = glm::ortho(low.x, high.x, low.y, high.y, -high.z, -low.z);
      sunShadow_.viewProjection = projection * view;
      sunShadow_.lookup = ShadowLookup(sunShadow_.viewProjection);
      DrawCasters(sunShadow_, nullptr);
      sunShadowDirection_ = toLight_;
      sunShadowKey_ = castersKey_;
    }
  }

  for (FrameLamp& lamp : lamps_) lamp.shadow = nullptr;
  if (!lampShadows_) {
    lampShadowMaps_.clear();
    return;
  }
  for (FrameLamp& lamp : lamps_) {
    uint64_t key = Mix(castersKey_, glm::value_ptr(lamp.position), sizeof(Vec3));
    key = Mix(key, glm::value_ptr(lamp.direction), sizeof(Vec3));
    auto it = std::find_if(lampShadowMaps_.begin(), lampShadowMaps_.end(),
                           [&](const LampShadow& s) { return s.light == lamp.light; });
    if (it == lampShadowMaps_.end()) {
      lampShadowMaps_.push_back({lamp.light, 0, 0, {}});
      it = std::prev(lampShadowMaps_.end());
    }
    it->usedFrame = frame_;
    if (it->key != key || !it->map.ready()) {
      if (!it->map.Ensure(kLampMapSize)) continue;
      const Vec3 along = -lamp.direction;
      const Mat4 view = glm::lookAt(lamp.position, lamp.position + along, UpFor(along));
      const Mat4 projection =
          glm::perspective(glm::radians(kLampFieldOfView), 1.0f, 0.05f, std::max(0.1f, lamp.light->range));
      it->map.viewProjection = projection * view;
      it->map.lookup = ShadowLookup(it->map.viewProjection);
      DrawCasters(it->map, lamp.light);
      it->key = key;
    }
    lamp.shadow = &it->map;
  }
  // Lamps switched off let go of their maps.
  std::erase_if(lampShadowMaps_, [&](const LampShadow& s) { return s.usedFrame != frame_; });
}

// Every caster (those a lamp reaches, for a lamp) into the map, one instance each.
void GlRenderer::DrawCasters(ShadowMap& map, const Light* lamp) {
  instances_.clear();
  std::vector<const DrawItem*> drawn;
  for (size_t i = 0; i < casters_.size(); ++i) {
    const Vec4& b = casterBounds_[i];
    if (lamp && !lamp->Reaches(Vec3(b), b.w)) continue;
    Instance in{};
    std::copy_n(glm::value_ptr(casters_[i].model), 16, in.model);
    instances_.push_back(in);
    drawn.push_back(&casters_[i]);
  }
  map.Begin();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Both faces: thin parts cast too. The slope offset keeps lit faces from shadowing themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(shadowProgram_);
  current_ = nullptr;
  glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, glm::value_ptr(map.viewProjection));
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);
  for (size_t i = 0; i < drawn.size(); ++i) {
    const DrawItem& item = *drawn[i];
    if (!item.mesh->Bind()) continue;
    BindInstances(i);
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(item.part.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<uintptr_t>(item.part.firstIndex) * sizeof(uint32_t)), 1);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
}

}  // namespace fl
