// The floors and walls of the flat are darker where furniture stands on them: under the bed and
// round its foot, while most of the main room's floor is untouched and a door's casing, which is
// part of its wall, leaves the wall beside it as it is.
#include <limits>
#include <string>
#include <vector>

#include "assembly/flat.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

struct ShellVertex {
  Vec3 position, normal;
  float shade;
};

class FlatShadeTest : public FlatTest {
 protected:
  // Every vertex of the flat's shell objects whose names start with prefix, in the world, facing
  // the way given.
  std::vector<ShellVertex> Vertices(const std::string& prefix, const Vec3& facing) {
    std::vector<ShellVertex> all;
    for (MeshRenderer* r : MeshRenderer::Enabled()) {
      if (&r->world() != &world() || r->object().name().rfind(prefix, 0) != 0 || !r->mesh()) continue;
      const Mat4 model = r->object().WorldMatrix();
      for (const MeshVertex& v : r->mesh()->vertices) {
        const Vec3 n = glm::normalize(glm::mat3(model) * v.normal);
        if (glm::dot(n, facing) > 0.9f) all.push_back({Vec3(model * Vec4(v.position, 1)), n, v.shade});
      }
    }
    return all;
  }

  static float ShadeNearest(const std::vector<ShellVertex>& vertices, const Vec3& point) {
    float best = std::numeric_limits<float>::max(), shade = -1;
    for (const ShellVertex& v : vertices) {
      const float d = glm::length(v.position - point);
      if (d < best) best = d, shade = v.shade;
    }
    EXPECT_LT(best, 0.36f) << "no vertex near the point";  // walls are in half-metre cells
    return shade;
  }

  // The box in the world round everything the object draws.
  WorldBox BoxOf(const std::string& name) {
    std::vector<MeshRenderer*> parts;
    Object(name).GetComponentsInChildren(parts, false);
    WorldBox box{Vec3(1e30f), Vec3(-1e30f)};
    for (MeshRenderer* r : parts) {
      if (!r->mesh()) continue;
      const WorldBox part = BoxAround(*r->mesh(), r->object().WorldMatrix());
      box.min = glm::min(box.min, part.min);
      box.max = glm::max(box.max, part.max);
    }
    return box;
  }
};

TEST_F(FlatShadeTest, TheFloorIsDarkUnderAndRoundTheBedAndOpenElsewhere) {
  const std::vector<ShellVertex> floor = Vertices("FloorMain", {0, 1, 0});
  ASSERT_FALSE(floor.empty());
  const Vec3 bed = Object("Bed").position();
  EXPECT_LT(ShadeNearest(floor, {bed.x, 0, bed.z}), 0.6f) << "under the bed";
  // Its foot faces the middle of the room: a hand's breadth out from it the floor is darker than
  // the open floor and lighter than under the bed.
  const float under = ShadeNearest(floor, {bed.x, 0, bed.z});
  const float beside = ShadeNearest(floor, {bed.x, 0, BoxOf("Bed").min.z - 0.15f});
  EXPECT_LT(beside, 0.95f) << "round the bed's foot";
  EXPECT_GT(beside, under);
  size_t open = 0;
  for (const ShellVertex& v : floor) open += v.shade > 0.97f ? 1 : 0;
  EXPECT_GT(open, floor.size() / 2) << "most of the floor is in the open";
}

// The wall's vertices at the jamb lie inside the casing's box; shaded, they would darken the
// wall half a metre round the door.
TEST_F(FlatShadeTest, ADoorsCasingLeavesTheWallBesideItAsItIs) {
  const std::vector<ShellVertex> wall = Vertices("WallMainEast", {-1, 0, 0});
  const float jamb = flat::kHallDoorZ + flat::kDoorWidth;
  int seen = 0;
  for (const ShellVertex& v : wall) {
    if (std::abs(v.position.z - jamb) > 0.2f || v.position.y < 0.5f || v.position.y > 1.8f) continue;
    ++seen;
    EXPECT_GT(v.shade, 0.9f) << "at " << v.position.z << ", " << v.position.y;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace fl::test
