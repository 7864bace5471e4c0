/*
 * Draws small scenes and checks the colour of chosen pixels, covering light, blending, layers,
 * cameras, materials, textures, text and quality. Every test places a camera a few metres from the
 * origin, builds its objects, draws a frame and compares pixels with what the scene should show
 * there. Surfaces are made unlit where light would only blur the answer. A change made after a
 * frame is seen in pixels only once another frame is drawn, so tests draw again before they look
 * again.
 */
#include <filesystem>

#include "platform/core/reflection.h"
#include "platform/render/mesh.h"
#include "platform/render/render_fixture.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"

namespace fl::test {
namespace {

TEST_F(RenderTest, LitBoxFaceIsBrighterThanItsShadedSide) {
  MakeCamera({0, 0, -5});
  SceneObject& sun = world.CreateObject("Sun");
  sun.SetEulerAngles({0, 45, 0});  // shines along +Z turned right: lights the box's front and left
  sun.AddComponent<Light>().intensity = 1;
  RenderSettings::Of(world).ambientLight = {0.2f, 0.2f, 0.2f, 1};
  MeshRenderer& box = MakeMesh("Box", meshes::Box({2, 2, 2}), {1, 0, 0, 1}, {0, 0, 0});
  // Turned like the sun, so an upright edge faces the camera with one face on each side. The left
  // face meets the light head on; the right one lies along its rays and gets only the ambient
  // part.
  box.object().SetEulerAngles({0, 45, 0});
  Draw();
  const Rgb background = Pixel(5, 5);
  EXPECT_EQ(background.r, 0);
  const Rgb left = Pixel(130, 90), right = Pixel(190, 90);
  EXPECT_GT(left.r, 150) << "the lit face is red";
  EXPECT_LT(left.g, 20);
  EXPECT_GT(left.r, right.r + 40) << "the face turned from the light is darker";
  EXPECT_GT(right.r, 20) << "ambient light still reaches it";
}

// The shade baked into a mesh's vertices takes the room's light from it: two equal boxes side by
// side in ambient light, one shaded to 0.4 at every vertex, the other not.
TEST_F(RenderTest, AVertexsBakedShadeDarkensTheRoomsLightOnIt) {
  MakeCamera({0, 0, -5});
  RenderSettings::Of(world).ambientLight = {0.6f, 0.6f, 0.6f, 1};
  MakeMesh("Open", meshes::Box({1.5f, 1.5f, 1.5f}), {1, 1, 1, 1}, {-1.2f, 0, 0});
  // The shade is kept in the vertices, so this box needs a mesh of its own or the open one would
  // darken with it.
  MeshPtr shaded = meshes::Box({1.5f, 1.5f, 1.5f});
  for (MeshVertex& v : shaded->vertices) v.shade = 0.4f;
  // The vertices were edited in place, so the mesh has to be told that they changed.
  shaded->MarkChanged();
  MakeMesh("Shaded", shaded, {1, 1, 1, 1}, {1.2f, 0, 0});
  Draw();
  const Rgb open = Pixel(90, 90), dark = Pixel(230, 90);
  EXPECT_GT(open.r, 100);
  EXPECT_GT(dark.r, 30) << "a shaded corner is still seen";
  // There is no lamp in the scene, so the gap between the two boxes comes from the shade alone.
  EXPECT_LT(dark.r, open.r - 40);
}

TEST_F(RenderTest, TransparentSurfacesBlendFromBackToFront) {
  MakeCamera({0, 0, -5});
  // Made near first, so only sorting can put the far one underneath.
  MakeMesh("Near", meshes::Quad({3, 3}), {1, 0, 0, 0.5f}, {0, 0, 0}).sharedMaterial()->unlit = true;
  MakeMesh("Far", meshes::Quad({3, 3}), {0, 0, 1, 0.5f}, {0, 0, 1}).sharedMaterial()->unlit = true;
  Draw();
  const Rgb p = Pixel(160, 90);
  // Over black the far blue at half alpha gives 128; the near red at half alpha then adds 128 red
  // and halves the blue to 64. Drawn in the wrong order the two numbers would change places.
  EXPECT_NEAR(p.r, 128, 4) << "the near red lies on top";
  EXPECT_NEAR(p.b, 64, 4);
}

TEST_F(RenderTest, TheCameraDrawsOnlyTheLayersItsMaskHolds) {
  Camera& camera = MakeCamera({0, 0, -5});
  MeshRenderer& box = MakeMesh("Box", meshes::Box({2, 2, 2}), {0, 1, 0, 1}, {0, 0, 0});
  // No light is placed here, so an unlit material is what lets the box show at full green.
  box.sharedMaterial()->unlit = true;
  box.object().SetLayer(3);
  // Layer n is bit n of the mask: 1 << 3 is 8, and its inverse holds every layer except 3.
  camera.cullingMask = ~(1 << 3);
  Draw();
  EXPECT_EQ(Pixel(160, 90).g, 0);
  camera.cullingMask = 1 << 3;
  Draw();
  EXPECT_GT(Pixel(160, 90).g, 250);
}

TEST_F(RenderTest, TheMainCameraOrElseTheDeepestEnabledOneDraws) {
  Camera& a = MakeCamera({0, 0, -5});
  Camera& b = MakeCamera({0, 0, 5}, {0, 180, 0});  // looking back at the box's other side
  a.backgroundColor = {1, 0, 0, 1};
  b.backgroundColor = {0, 0, 1, 1};
  // With no main camera chosen the greater depth wins, so `a` is the one that draws.
  a.depth = 1;
  EXPECT_EQ(Camera::Active(world), &a);
  // Being main outweighs depth: `b` is taken although `a` is deeper.
  b.MakeMain();
  EXPECT_EQ(Camera::Active(world), &b);
  Draw();
  // The corner shows only background, so its colour tells which camera drew the frame.
  EXPECT_GT(Pixel(5, 5).b, 250);
  // A disabled camera is passed over even if it is the main one, and the choice falls back to
  // depth.
  b.SetEnabled(false);
  EXPECT_EQ(Camera::Active(world), &a);
}

TEST_F(RenderTest, AnObjectsOwnMaterialChangesItAloneASharedOneChangesAll) {
  MakeCamera({0, 0, -5});
  const MaterialPtr shared = Material::Create("Paint", {1, 1, 1, 1});
  shared->unlit = true;
  MeshRenderer& left = MakeMesh("Left", meshes::Box({1.5f, 1.5f, 1.5f}), {}, {-1.2f, 0, 0});
  MeshRenderer& right = MakeMesh("Right", meshes::Box({1.5f, 1.5f, 1.5f}), {}, {1.2f, 0, 0});
  // These replace the separate materials MakeMesh made, so from here both boxes hold the same one.
  left.SetSharedMaterial(shared);
  right.SetSharedMaterial(shared);
  const ClassInfo* info = FindClass("MeshRenderer");
  ASSERT_NE(info, nullptr);
  // Setting the colour through the field gives the left box a material of its own and leaves the
  // shared one alone. Field setters return an empty string on success and a message otherwise.
  EXPECT_EQ(info->FindField("color")->set(left, Value::array({1, 0, 0, 1})), "");
  Draw();
  const Rgb l = Pixel(100, 90), r = Pixel(220, 90);
  EXPECT_GT(l.r, 250);
  EXPECT_LT(l.g, 5);
  EXPECT_GT(r.g, 250) << "the other box keeps the shared white";
  // Changed on the shared material itself, so whoever still holds it follows: the right box turns
  // blue and the left stays red.
  shared->color = {0, 0, 1, 1};
  Draw();
  EXPECT_GT(Pixel(220, 90).b, 250);
  EXPECT_LT(Pixel(220, 90).r, 5);
  EXPECT_GT(Pixel(100, 90).r, 250) << "its own copy no longer follows the shared one";

  // As a field a material is read and written by its name, not as an object.
  EXPECT_EQ(info->FindField("material")->get(right), Value("Paint"));
  const MaterialPtr wood = Material::Create("Wood", {0.5f, 0.3f, 0.1f, 1});
  EXPECT_EQ(info->FindField("material")->set(right, Value("Wood")), "");
  EXPECT_EQ(right.sharedMaterial(), wood);
  // A name that no material was created under is refused with a message.
  EXPECT_NE(info->FindField("material")->set(right, Value("NoSuchMaterial")), "");
}

TEST_F(RenderTest, ObjectsSharingAMeshKeepTheirOwnColoursAndFacing) {
  MakeCamera({0, 0, -6});
  // One mesh for all three, so colour and facing have to come from each object and cannot be kept
  // in the mesh.
  const MeshPtr shared = meshes::Box({1.2f, 1.2f, 1.2f});
  const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  const float xs[] = {-2, 0, 2};
  for (int i = 0; i < 3; ++i) MakeMesh("Box" + std::to_string(i), shared, colours[i], {xs[i], 0, 0});
  world.CreateObject("Sun").AddComponent<Light>();  // shines along +Z, onto the faces we see
  // Kept low so that a face turned away from the light would stay far below the 230 asked for.
  RenderSettings::Of(world).ambientLight = {0.05f, 0.05f, 0.05f, 1};
  // Mirrored: if its triangles were not turned around, its near faces would be culled and the
  // unlit inside of its far face would show.
  world.Find("Box2")->SetLocalScale({-1, 1, 1});
  Draw();
  // The boxes stand 2 m apart, which is 52 pixels here: 160 - 52, 160 and 160 + 52.
  const Rgb left = Pixel(108, 90), middle = Pixel(160, 90), right = Pixel(212, 90);
  EXPECT_GT(left.r, 230);
  EXPECT_LT(left.g + left.b, 5);
  EXPECT_GT(middle.g, 230);
  EXPECT_LT(middle.r + middle.b, 5);
  EXPECT_GT(right.b, 230);
  EXPECT_LT(right.r + right.g, 5);
}

TEST_F(RenderTest, TexturesAndEmissionShowOnSurfaces) {
  MakeCamera({0, 0, -3});
  // Four texels in one row: two white, then two black, each with full alpha.
  ImageData stripes{4, 1, {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255}};
  MeshRenderer& quad = MakeMesh("Poster", meshes::Quad({4, 4}), {1, 1, 1, 1}, {0, 0, 0});
  quad.sharedMaterial()->unlit = true;
  quad.sharedMaterial()->mainTexture = Texture::Register("Stripes", stripes);
  Draw();
  EXPECT_GT(Pixel(120, 90).r, 200) << "white on the left of the poster";
  EXPECT_LT(Pixel(200, 90).r, 50) << "black on the right";
  quad.sharedMaterial()->SetColor("_EmissionColor", {0, 0.5f, 0, 1});
  Draw();
  // Emission is added to the surface colour: 0 from the black stripe plus half of 255 gives about
  // 128.
  EXPECT_NEAR(Pixel(200, 90).g, 128, 4) << "emission glows even where the surface is black";
}

TEST_F(RenderTest, TextInTheWorldShowsItsDigits) {
  MakeCamera({0, 0, -3});
  SceneObject& clock = world.CreateObject("Clock");
  TextMesh& text = clock.AddComponent<TextMesh>();
  text.text = "8888";
  text.characterSize = 0.8f;
  text.color = {1, 0, 0, 1};
  Draw();
  int red = 0;
  // Where the strokes fall depends on the font, so red pixels are counted along the middle row
  // instead of testing fixed points.
  for (int x = 60; x < 260; ++x) red += Pixel(x, 90).r > 200 ? 1 : 0;
  EXPECT_GT(red, 10);
  EXPECT_LT(Pixel(160, 10).r, 20) << "the text is centred on its object, not everywhere";
}

TEST_F(RenderTest, QualityLevelsChangeHowEdgesLook) {
  MakeCamera({0, 0, -5});
  MeshRenderer& box = MakeMesh("Box", meshes::Box({2, 2, 2}), {1, 1, 1, 1}, {0, 0, 0});
  box.sharedMaterial()->unlit = true;
  // Upright edges could fall exactly between pixels and leave nothing to smooth; slanted ones cut
  // through many.
  box.object().SetEulerAngles({0, 0, 30});
  // Pixels on the slanted edges that are neither box nor background.
  auto blended = [&](int quality) {
    display.SetQuality(quality);
    Draw();
    const ImageData frame = display.ReadFrame();
    int count = 0;
    // The box is white and the background black, so a red value between 20 and 235 can only be a
    // mix of the two. Steps of 4 bytes visit each pixel once.
    for (size_t i = 0; i < frame.rgba.size(); i += 4) count += frame.rgba[i] > 20 && frame.rgba[i] < 235 ? 1 : 0;
    return count;
  };
  // Pixels that differ from their neighbour in the same pair of columns: none when the scene was
  // drawn at half the width and doubled.
  auto unpaired = [&](int quality) {
    display.SetQuality(quality);
    Draw();
    const ImageData frame = display.ReadFrame();
    int count = 0;
    // Steps of 8 bytes take two pixels at a time: 0 with 1, then 2 with 3. The width of 320 is
    // even, so no pair reaches over the end of a row.
    for (size_t i = 0; i + 7 < frame.rgba.size(); i += 8) count += frame.rgba[i] != frame.rgba[i + 4] ? 1 : 0;
    return count;
  };
  const int medium = blended(1), high = blended(2);
  EXPECT_LT(medium, 10) << "no smoothing at medium";
  EXPECT_GT(high, 100) << "multisampled edges at high";
  // Exactly zero, because doubling gives both pixels of a pair the same value even on the slanted
  // edges.
  EXPECT_EQ(unpaired(0), 0) << "the half-size scene, doubled, at low";
  EXPECT_GT(unpaired(1), 20) << "every pixel its own at medium";
  EXPECT_EQ(display.ReadFrame().width, 320) << "the frame itself stays at the window's size";
}

}  // namespace
}  // namespace fl::test
