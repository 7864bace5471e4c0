// The 3D part of a frame: the shadow maps when their light or their casters moved, then opaque
// surfaces, then transparent ones and 3D text from back to front.
#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/detail/render_pipeline.h"
#include "platform/render/display.h"
#include "platform/render/glyph_atlas.h"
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
  // glm stores columns, so after the transpose t[i] is row i. Clip x is row 0 times the point and
  // clip w is row 3 times it, so -w <= x <= w becomes the two planes t[3] + t[0] and t[3] - t[0];
  // y and z follow the same way.
  const Mat4 t = glm::transpose(m);
  Planes p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Dividing by the normal's length makes dot(normal, point) + w a distance in world units, which
  // SphereVisible compares with a radius.
  for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
  return p;
}

bool SphereVisible(const Planes& planes, const Vec3& centre, float radius) {
  for (const Vec4& plane : planes) {
    // The sphere is rejected once it lies wholly behind one plane. One near a corner of the volume
    // may pass although it is outside, which costs a draw but loses nothing visible.
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// No material means the default one from MaterialOf, which is lit.
bool Lit(const Material* m) { return !m || !m->unlit; }

}  // namespace

// When there are fewer materials than submeshes the last one serves the rest: with two materials,
// submesh 4 takes index 1. An empty list gives nullptr, which MaterialOf turns into the default.
const Material* MaterialAt(const std::vector<MaterialPtr>& materials, size_t i) {
  return materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
}

// Builds this frame's two draw lists. It reads lamps_, openings_ and toLight_ through LampsFor and
// Sunlit, so DrawScene must have filled those first.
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
    // Negated view-space z, so that larger means farther away; both sorts rely on that sign.
    const float depth = -(view * Vec4(centre, 1)).z;
    const LampSet lamps = LampsFor(centre, radius);
    const bool sunlit = Sunlit(*mesh, model);
    const auto& materials = r->sharedMaterials();
    for (size_t i = 0; i < mesh->SubMeshCount(); ++i) {
      const Material* material = MaterialAt(materials, i);
      DrawItem item{mesh,  mesh->SubMeshAt(i), material, nullptr, model, depth, Lit(material) ? lamps : LampSet{},
                    sunlit};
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
    // A rough sphere about the text's origin, found without laying out the glyphs: ten characters
    // of size 0.1 give a radius of 2.
    if (!SphereVisible(planes, origin, t->characterSize * static_cast<float>(t->text.size()) + 1)) continue;
    t->Quads();  // its glyphs go into the atlas now, before anything of the scene is drawn
    // A text item has no mesh or submesh; its text pointer is what sends it to DrawText instead of
    // DrawSurfaces.
    transparent_.push_back({nullptr, {}, nullptr, t, model, -(view * Vec4(origin, 1)).z, {}, true});
  }
  // Farthest first, because blending needs what lies behind to be there already. The stable sort
  // keeps items of equal depth in the order they were gathered, so they do not swap from frame to
  // frame.
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  BatchOpaque();
}

// The lit lamps, in the shaders' terms. A lamp's cone runs from full light inside half its angle
// down to its spill at the edge of the cone.
void GlRenderer::GatherLamps(World& world) {
  lamps_.clear();
  for (const Light* l : Light::Lamps(world)) {
    // LampSet holds lamp indices as uint8_t, so the list must stay short enough for them to fit.
    // Further lamps are left out of the frame.
    if (lamps_.size() == 255) break;
    FrameLamp lamp;
    lamp.light = l;
    lamp.position = l->position();
    lamp.direction = -l->direction();  // the shaders compare it with the way to the lamp
    lamp.color = Rgb(l->color) * l->intensity;
    // Angles are compared as cosines. A spotAngle of 120 gives outer = cos 60 = 0.5 and inner =
    // 0.75, so scale is 4 and the offset -2: cosine * 4 - 2 runs from 0 at the cone's edge to 1 at
    // the inner cosine.
    const float outer = std::cos(glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f));
    const float inner = std::min(1.0f, outer + 0.25f);
    // A very narrow cone has its outer cosine almost at 1, leaving hardly any gap to inner; the
    // floor avoids dividing by zero and caps the scale at 1000.
    const float scale = 1.0f / std::max(inner - outer, 1e-3f);
    // Packed as cone scale, cone offset, spill and one over the squared range. A range of 6 stores
    // 1/36, so a squared distance times that value reaches 1 at the edge of the range.
    lamp.shape = {scale, -outer * scale, std::clamp(l->spill, 0.0f, 1.0f), 1.0f / std::max(l->range * l->range, 1e-4f)};
    lamps_.push_back(lamp);
  }
}

// The lamps that reach a sphere, the strongest there first.
LampSet GlRenderer::LampsFor(const Vec3& centre, float radius) const {
  // Keeps a short list sorted by insertion, with strength running parallel to set.index; both must
  // be shifted together.
  LampSet set;
  std::array<float, LampSet::kMost> strength{};
  for (size_t i = 0; i < lamps_.size(); ++i) {
    const Light& l = *lamps_[i].light;
    if (!l.Reaches(centre, radius)) continue;
    // Distance to the sphere's surface, and zero inside it, so a large floor under a lamp is not
    // judged by its far centre. An intensity of 2 at distance 3 scores 2 / (1 + 9) = 0.2.
    const float d = std::max(0.0f, glm::length(centre - lamps_[i].position) - radius);
    const float s = l.intensity / (1 + d * d);
    int at = set.count;
    while (at > 0 && strength[static_cast<size_t>(at - 1)] < s) --at;
    // The set is full and this lamp is no stronger than those in it.
    if (at >= LampSet::kMost) continue;
    // Shifts weaker lamps one place down. In a full set k starts at the last slot, so the weakest
    // is overwritten.
    for (int k = std::min<int>(set.count, LampSet::kMost - 1); k > at; --k) {
      set.index[static_cast<size_t>(k)] = set.index[static_cast<size_t>(k - 1)];
      strength[static_cast<size_t>(k)] = strength[static_cast<size_t>(k - 1)];
    }
    set.index[static_cast<size_t>(at)] = static_cast<uint8_t>(i);
    strength[static_cast<size_t>(at)] = s;
    set.count = static_cast<uint8_t>(std::min<int>(set.count + 1, LampSet::kMost));
  }
  // The same lamps in the same order batch together, whichever is stronger.
  if (set.count == 2 && set.index[0] > set.index[1]) std::swap(set.index[0], set.index[1]);
  return set;
}

// A world without openings is sunlit throughout, and the corners are not even computed. Otherwise
// one opening that lets light fall on the mesh's box is enough.
bool GlRenderer::Sunlit(const Mesh& mesh, const Mat4& model) const {
  if (openings_.empty()) return true;
  const std::array<Vec3, 8> corners = CornersIn(mesh, model);
  return std::any_of(openings_.begin(), openings_.end(),
                     [&](const LightOpening* o) { return o->Passes(toLight_, corners); });
}

namespace {

GLuint TextureOf(const DrawItem& item) {
  return item.material && item.material->mainTexture ? item.material->mainTexture->GlId() : 0;
}

// A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) reverses the
// winding of triangles, while (-1, -1, 1) is a plain half turn.
bool Mirrored(const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0; }

// Draws that can share one instanced call: same mesh part, same texture, same facing, same lamps.
bool SameDraw(const DrawItem& a, const DrawItem& b) {
  // Lists what is set once per draw call. Colour, emission and texture scale are not compared,
  // because each instance carries its own.
  return a.mesh == b.mesh && a.part.firstIndex == b.part.firstIndex && a.part.indexCount == b.part.indexCount &&
         TextureOf(a) == TextureOf(b) && Mirrored(a.model) == Mirrored(b.model) && a.lamps == b.lamps &&
         a.sunlit == b.sunlit;
}

// Brings items that SameDraw would join next to each other, since BatchOpaque compares only
// neighbours. Ordering by mesh address is arbitrary but consistent, which is enough here: the
// batches are sorted again by depth. Depth comes last, so within a batch near items are drawn
// first.
bool DrawOrder(const DrawItem& a, const DrawItem& b) {
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  if (a.part.firstIndex != b.part.firstIndex) return a.part.firstIndex < b.part.firstIndex;
  const GLuint ta = TextureOf(a), tb = TextureOf(b);
  if (ta != tb) return ta < tb;
  const bool ma = Mirrored(a.model), mb = Mirrored(b.model);
  // Unmirrored before mirrored: when the two differ, mb is true exactly when a is the unmirrored
  // one.
  if (ma != mb) return mb;
  if (a.lamps.count != b.lamps.count) return a.lamps.count < b.lamps.count;
  if (a.lamps.index != b.lamps.index) return a.lamps.index < b.lamps.index;
  if (a.sunlit != b.sunlit) return b.sunlit;
  return a.depth < b.depth;
}

}  // namespace

// Turns runs of equal items into batches. The second sort moves batches but not opaque_, so each
// batch's first stays a valid index; opaque_ must not be reordered afterwards.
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

// The order matters: sun, lamps and openings are settled first, then shadows are prepared, then
// Gather sorts out what is visible, and UploadInstances must follow Gather because it walks the
// finished batches.
void GlRenderer::DrawScene(World& world) {
  // A new number makes SetFrameUniforms send each program its per-frame values again.
  ++frame_;
  Camera* camera = Camera::Active(world);
  const int quality = display_.quality();
  // Quality 0 has no shadows, 1 adds the sun's, and 2 adds the lamps' and sets sharpShadows_.
  sunShadows_ = quality >= 1;
  sharpShadows_ = quality >= 2;
  lampShadows_ = quality >= 2;

  const Light* sun = Light::Main(world);
  toLight_ = sun ? -sun->direction() : Vec3(0, 1, 0);
  // Below the horizon the light is the moon's, which stands across the sky from the sun.
  if (toLight_.y < 0) toLight_.y = -toLight_.y;
  lightColor_ = sun ? Rgb(sun->color) * sun->intensity : Vec3(0);
  ambient_ = Rgb(RenderSettings::Of(world).ambientLight);
  GatherLamps(world);
  openings_ = LightOpening::Of(world);
  if (camera && (sunShadows_ || lampShadows_)) {
    GatherCasters(world);
    PrepareShadows();
  }

  glBindFramebuffer(GL_FRAMEBUFFER, targets_.scene());
  glViewport(0, 0, targets_.sceneWidth(), targets_.sceneHeight());
  glDisable(GL_SCISSOR_TEST);
  const Color background = camera ? camera->backgroundColor : Color{0.06f, 0.06f, 0.08f, 1};
  glClearColor(background.r, background.g, background.b, 1);
  glClearDepthf(1);
  // glClear obeys the depth mask and the scissor test, so writing must be on and the scissor off
  // or the old depth would survive in part or whole.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a camera the frame is still cleared to the fallback colour, and nothing is drawn over
  // it.
  if (!camera) return;

  const float aspect = static_cast<float>(targets_.sceneWidth()) / static_cast<float>(targets_.sceneHeight());
  const Mat4 view = camera->ViewMatrix();
  viewProjection_ = camera->ProjectionMatrix(aspect) * view;
  Gather(world, *camera, view, viewProjection_);

  UploadInstances();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  if (sunShadows_ && sunShadow_.ready()) {
    // Unit 0 is for colour textures, unit 1 for the sun's shadow map and units from 2 up for the
    // lamps' maps; SetFrameUniforms gives the samplers the same numbers.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, sunShadow_.texture());
  }
  glActiveTexture(GL_TEXTURE0);
  current_ = nullptr;
  // Running position in the instance buffer, in the order UploadInstances wrote it: batches of 3
  // and 2 items start at 0 and 3, and the transparent items at 5.
  size_t instance = 0;
  for (const Batch& b : batches_) {
    DrawSurfaces(b.first, b.count, instance);
    instance += b.count;
  }

  glEnable(GL_BLEND);
  // The source colour is added unscaled, so the shaders' output has to be multiplied by alpha
  // already.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent things are still hidden by opaque ones but write no depth, so they cannot cut out
  // others drawn after them.
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < transparent_.size(); ++i) {
    if (transparent_[i].text) {
      DrawText(transparent_[i], viewProjection_);
    } else {
      // An index past the end of opaque_ selects from transparent_. Adding i to instance works
      // because text items occupy an instance slot as well.
      DrawSurfaces(opaque_.size() + i, 1, instance + i);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void GlRenderer::SetFrameUniforms(SurfaceProgram& p) {
  // Uniform values stay with their program when another is bound, so once per frame and program is
  // enough. The program must be the bound one, as glUniform calls act on that.
  if (p.frame == frame_) return;
  p.frame = frame_;
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform3fv(p.toLight, 1, glm::value_ptr(toLight_));
  glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor_));
  glUniform3fv(p.ambient, 1, glm::value_ptr(ambient_));
  glUniform1i(p.texture, 0);
  // A negative location means this program has no such sampler.
  if (p.sunShadow >= 0) {
    glUniform1i(p.sunShadow, 1);
    glUniformMatrix4fv(p.sunShadowMatrix, 1, GL_FALSE, glm::value_ptr(sunShadow_.lookup));
  }
  for (size_t i = 0; i < p.lampShadow.size(); ++i) {
    if (p.lampShadow[i] >= 0) glUniform1i(p.lampShadow[i], static_cast<GLint>(2 + i));
  }
}

// Expects at least one lamp. With shadows set, every lamp of the set must have a shadow map, since
// the pointer is followed unchecked; DrawSurfaces makes sure of that.
void GlRenderer::SetLampUniforms(SurfaceProgram& p, const LampSet& set, bool shadows) {
  std::array<Vec3, LampSet::kMost> position{}, direction{}, color{};
  std::array<Vec4, LampSet::kMost> shape{};
  std::array<Mat4, LampSet::kMost> lookup{};
  const auto n = static_cast<GLsizei>(set.count);
  for (size_t i = 0; i < set.count; ++i) {
    const FrameLamp& lamp = lamps_[set.index[i]];
    position[i] = lamp.position;
    direction[i] = lamp.direction;
    color[i] = lamp.color;
    shape[i] = lamp.shape;
    if (shadows) {
      lookup[i] = lamp.shadow->lookup;
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE2 + i));
      glBindTexture(GL_TEXTURE_2D, lamp.shadow->texture());
    }
  }
  // Back to unit 0, where DrawSurfaces binds the colour texture without selecting a unit.
  if (shadows) glActiveTexture(GL_TEXTURE0);
  glUniform3fv(p.lampPosition, n, glm::value_ptr(position[0]));
  glUniform3fv(p.lampDirection, n, glm::value_ptr(direction[0]));
  glUniform3fv(p.lampColor, n, glm::value_ptr(color[0]));
  glUniform4fv(p.lampShape, n, glm::value_ptr(shape[0]));
  if (shadows) glUniformMatrix4fv(p.lampShadowMatrix, n, GL_FALSE, glm::value_ptr(lookup[0]));
}

namespace {

// The default is a static built on first use, so the returned reference stays valid.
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
    // Normals need the inverse transpose to stay perpendicular under uneven scale: a model scale
    // of (2, 1, 1) gives (0.5, 1, 1).
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    std::copy_n(glm::value_ptr(item.model), 16, in.model);
    std::copy_n(glm::value_ptr(normal), 9, in.normal);
    const Color c = m.color, e = m.emissionColor;
    // Copies all four channels starting at r, which relies on Color holding r, g, b and a next to
    // each other as floats.
    std::copy_n(&c.r, 4, in.color);
    in.emissionUnlit[0] = e.r;
    in.emissionUnlit[1] = e.g;
    in.emissionUnlit[2] = e.b;
    in.emissionUnlit[3] = m.unlit ? 1.0f : 0.0f;
    in.uvScaleSun[0] = m.mainTextureScale.x;
    in.uvScaleSun[1] = m.mainTextureScale.y;
    in.uvScaleSun[2] = item.sunlit ? 1.0f : 0.0f;
    instances_.push_back(in);
  };
  for (const Batch& b : batches_) {
    for (size_t i = b.first; i < b.first + b.count; ++i) add(opaque_[i]);
  }
  // Text items get an entry too, although DrawText does not read it; skipping them would shift the
  // instances of the surfaces that follow.
  for (const DrawItem& item : transparent_) add(item);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);
}

// Points the instance attributes of the bound vertex array at the instances from `instance` on.
void GlRenderer::BindInstances(size_t instance) {
  // glDrawElementsInstanced counts instances from zero, so the attribute pointers themselves are
  // moved to the starting instance. The buffer must be bound first, because glVertexAttribPointer
  // records the one bound at the time.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const size_t base = instance * sizeof(Instance);
  auto attribute = [&](GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + offset));
    // Divisor 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  };
  // A matrix attribute takes one location per column: the model uses 3 to 6 at 16 bytes a column,
  // the normal matrix 7 to 9 at 12 bytes.
  for (GLuint column = 0; column < 4; ++column) attribute(3 + column, 4, offsetof(Instance, model) + column * 16);
  for (GLuint column = 0; column < 3; ++column) attribute(7 + column, 3, offsetof(Instance, normal) + column * 12);
  attribute(10, 4, offsetof(Instance, color));
  attribute(11, 4, offsetof(Instance, emissionUnlit));
  attribute(12, 4, offsetof(Instance, uvScaleSun));
}

// Draws count equal items starting at `first` (an index into opaque_, or past its end into
// transparent_) with their instances from `instance` on.
void GlRenderer::DrawSurfaces(size_t first, size_t count, size_t instance) {
  const DrawItem& item = first < opaque_.size() ? opaque_[first] : transparent_[first - opaque_.size()];
  // Must come before BindInstances, which writes its pointers into whichever vertex array is
  // bound.
  if (!item.mesh->Bind()) return;
  const GLuint texture = TextureOf(item);
  // All or nothing: a single lamp without a ready map turns lamp shadows off for the whole draw,
  // as the program has one switch for them.
  bool lampShadows = lampShadows_ && item.lamps.count > 0;
  for (size_t i = 0; i < item.lamps.count; ++i) {
    const ShadowMap* map = lamps_[item.lamps.index[i]].shadow;
    lampShadows = lampShadows && map && map->ready();
  }
  const bool sunShadow = sunShadows_ && sunShadow_.ready() && Lit(item.material) && item.sunlit;
  SurfaceProgram* program = UseSurface({texture != 0, item.lamps.count, sunShadow, lampShadows});
  if (!program) return;
  if (item.lamps.count > 0) SetLampUniforms(*program, item.lamps, lampShadows);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  BindInstances(instance);
  // A mirrored object turns its triangles around.
  glFrontFace(Mirrored(item.model) ? GL_CCW : GL_CW);
  // The index offset is in bytes: a part starting at index 36 begins at byte 144.
  glDrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(item.part.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<uintptr_t>(item.part.firstIndex) * sizeof(uint32_t)),
      static_cast<GLsizei>(count));
}

// 3D text takes the light of its spot as one colour: ambient and the sun on its face, through the
// same knee as the surfaces.
void GlRenderer::DrawText(const DrawItem& item, const Mat4& viewProjection) {
  const auto& quads = item.text->Quads();
  if (quads.empty()) return;
  textVertices_.clear();
  for (const TextMesh::Quad& q : quads) {
    // Texel corners run round the glyph's rectangle, in step with q.corners; 0-1-2 and 0-2-3 then
    // split it along one diagonal. Each vertex is five floats, three of position and two of texel.
    const Vec2 texels[4] = {q.texel, q.texel + Vec2(q.size.x, 0), q.texel + q.size, q.texel + Vec2(0, q.size.y)};
    for (int corner : {0, 1, 2, 0, 2, 3}) {
      const Vec3& p = q.corners[corner];
      textVertices_.insert(textVertices_.end(), {p.x, p.y, p.z, texels[corner].x, texels[corner].y});
    }
  }
  glUseProgram(text_.id);
  current_ = nullptr;
  const Mat4 mvp = viewProjection * item.model;
  glUniformMatrix4fv(text_.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
  const float scale = GlyphAtlas::TexelSize();
  glUniform2f(text_.atlasScale, scale, scale);
  Color c = item.text->color;
  if (!item.text->emissive) {
    // The text's face looks along its object's -Z, so the third column of the model is negated. A
    // face turned away from the sun keeps just the ambient light.
    const Vec3 facing = -glm::normalize(Vec3(item.model[2]));
    const Vec3 light = ambient_ + lightColor_ * std::max(0.0f, glm::dot(facing, toLight_));
    // The knee maps light 0 to 0, 0.25 to 0.5 and 1 to 1, then levels off towards 1.5, so strong
    // light brightens text without running away. The square root is taken afterwards.
    const Vec3 knee = light * 1.5f / (light + 0.5f);
    const Vec3 lit = Vec3(c.r, c.g, c.b) * glm::sqrt(knee);
    c = {lit.x, lit.y, lit.z, c.a};
  }
  glUniform4f(text_.color, c.r, c.g, c.b, c.a);
  glUniform1i(text_.atlas, 0);
  glActiveTexture(GL_TEXTURE0);
  // Text is visible from behind too. Culling is switched on again at the end for the transparent
  // surfaces that may follow.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textVertices_.size() * sizeof(float)), textVertices_.data(),
               GL_STREAM_DRAW);
  // One call for each run of glyphs on the same page of the glyph atlas (usually the whole text).
  constexpr GLint kVerticesPerQuad = 6;
  // Glyphs keep their order, so pages 0, 0, 1, 0 make three calls, starting at vertices 0, 12 and
  // 18.
  for (size_t first = 0; first < quads.size();) {
    size_t end = first + 1;
    while (end < quads.size() && quads[end].page == quads[first].page) ++end;
    // A page whose texture name is 0 has nothing to sample, so its run is skipped and the rest
    // still drawn.
    if (const GLuint page = GlyphAtlas::Get().GlId(quads[first].page)) {
      glBindTexture(GL_TEXTURE_2D, page);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first) * kVerticesPerQuad,
                   static_cast<GLsizei>(end - first) * kVerticesPerQuad);
    }
    first = end;
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace fl
