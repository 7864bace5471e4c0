// The darkening baked where a floor meets the things that stand on it: darkest under them,
// lighter further out, none beyond their reach, none from behind, and more where two meet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/mesh.h"

namespace fl::test {
namespace {

// A 4 x 4 m floor in cells of a quarter metre, its top at y = 0.01, placed at `at`.
struct Floor {
  explicit Floor(const Vec3& at = {0, 0, 0}) : mesh(meshes::GridBox({4, 0.02f, 4}, 0.25f)), model(Pose(at)) {}

  // The shade of the floor's vertex at (x, z) of its top face (or its underside).
  float ShadeAt(float x, float z, bool top = true) const {
    for (const MeshVertex& v : mesh->vertices) {
      if ((v.normal.y > 0.5f) == top && std::abs(v.normal.y) > 0.5f && std::abs(v.position.x - x) < 1e-3f &&
          std::abs(v.position.z - z) < 1e-3f) {
        return v.shade;
      }
    }
    ADD_FAILURE() << "no vertex at " << x << ", " << z;
    return -1;
  }

  MeshPtr mesh;
  Mat4 model;
};

// A metre cube standing on the floor with its middle at (x, z).
WorldBox Cube(float x, float z, float height = 1) { return {{x - 0.5f, 0, z - 0.5f}, {x + 0.5f, height, z + 0.5f}}; }

TEST(MeshShadeTest, AThingDarkensTheFloorUnderAndRoundItOutToItsReach) {
  Floor floor;
  ShadeNear(*floor.mesh, floor.model, {Cube(0, 0)});
  const float under = floor.ShadeAt(0, 0);
  EXPECT_LT(under, 0.5f);
  EXPECT_GE(under, 0.4f);
  // Out from its side the floor gets lighter step by step, and is untouched past the reach.
  float last = floor.ShadeAt(0.5f, 0);
  EXPECT_LT(last, 0.6f) << "the foot of the cube";
  for (float x : {0.75f, 1.0f}) {
    const float s = floor.ShadeAt(x, 0);
    EXPECT_GT(s, last) << x;
    EXPECT_LT(s, 1.0f) << x;
    last = s;
  }
  for (float x : {1.25f, 1.5f, 2.0f}) EXPECT_FLOAT_EQ(floor.ShadeAt(x, 0), 1.0f) << x;
  // The underside of the floor faces away from the cube.
  EXPECT_FLOAT_EQ(floor.ShadeAt(0.75f, 0, false), 1.0f);
}

TEST(MeshShadeTest, WhatIsFlatOrFarLeavesNoMarkAndTwoThingsShadeMoreThanOne) {
  struct Case {
    const char* what;
    std::vector<WorldBox> things;
    float x, z;
    float most, least;  // the shade at (x, z) lies between them
  };
  const Case cases[] = {
      {"a mat 2 cm thick", {{{-0.5f, 0, -0.5f}, {0.5f, 0.02f, 0.5f}}}, 0.75f, 0, 1, 1},
      {"a cube 3 m away", {Cube(3.5f, 0)}, 1.75f, 0, 1, 1},
      {"one cube beside", {Cube(-0.9f, 0)}, 0, 0, 0.99f, 0.5f},
      {"a cube either side", {Cube(-0.9f, 0), Cube(0.9f, 0)}, 0, 0, 0.95f, 0.4f},
      {"a low box reaches less", {Cube(-1, 0, 0.2f)}, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    Floor floor;
    ShadeNear(*floor.mesh, floor.model, c.things);
    const float s = floor.ShadeAt(c.x, c.z);
    EXPECT_LE(s, c.most) << c.what;
    EXPECT_GE(s, c.least) << c.what;
  }
  Floor one, two;
  ShadeNear(*one.mesh, one.model, {Cube(-0.9f, 0)});
  ShadeNear(*two.mesh, two.model, {Cube(-0.9f, 0), Cube(0.9f, 0)});
  EXPECT_LT(two.ShadeAt(0, 0), one.ShadeAt(0, 0));
}

// The floor is shaded where it is in the world, not where its mesh was made.
TEST(MeshShadeTest, TheFloorIsShadedWhereItIsPlaced) {
  Floor moved({10, 0, 0});
  ShadeNear(*moved.mesh, moved.model, {Cube(10, 0)});
  EXPECT_LT(moved.ShadeAt(0, 0), 0.5f);
  Floor away({10, 0, 0});
  ShadeNear(*away.mesh, away.model, {Cube(0, 0)});
  EXPECT_FLOAT_EQ(away.ShadeAt(0, 0), 1.0f);
}

}  // namespace
}  // namespace fl::test
