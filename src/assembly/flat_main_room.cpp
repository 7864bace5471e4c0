// The main room: the bed with its bedside table and alarm clock, the desk with the computer, the
// guitar, the sofa corner and the wall clock.
#include <cmath>
#include <string>

#include "assembly/flat.h"
#include "content/assets/names.h"
#include "kit/action_process.h"
#include "kit/flat_build.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "player/player_module.h"

namespace fl::flat {
namespace {

// The bed stands in the north-west corner with its head to the north wall, and is kept in the flat
// as a usable thing. Its layers are stacked by hand: the frame ends at 0.3 m, the mattress fills
// 0.3 to 0.46, and the blanket starts at 0.45, sunk a centimetre in so that no gap shows. Changing
// one height means moving those above it.
void Bed(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& bed = Placed(*f.root, "Bed", {0.95f, 0, 5.7f});
  Model m;
  m.Box(s.oak, {0, 0.15f, 0}, {1.6f, 0.3f, 2.3f});
  m.Box(s.oak, {0, 0.5f, 1.12f}, {1.6f, 1.0f, 0.06f});  // the headboard against the wall
  m.Box(s.bedding, {0, 0.38f, 0.02f}, {1.52f, 0.16f, 2.2f});
  m.Box(s.blanket, {0, 0.47f, -0.32f}, {1.56f, 0.04f, 1.5f});
  m.Box(s.pillow, {-0.38f, 0.52f, 0.82f}, {0.62f, 0.12f, 0.36f});
  m.Box(s.pillow, {0.38f, 0.52f, 0.82f}, {0.62f, 0.12f, 0.36f});
  m.Build(bed, "Bed");
  // The block is centred at half its height so that it rests on the floor. It stops at 0.55 m,
  // about the top of the pillows, so the headboard rises above it.
  Collide(bed, {1.6f, 0.55f, 2.3f}, {0, 0.275f, 0});
  bed.SetTag("Action");
  f.bed = &bed.AddComponent<ActionProcess>();
}

void BedsideTable(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& table = Placed(*f.root, "BedsideTable", {2.1f, 0, 6.65f});
  Model m;
  m.Box(s.walnut, {0, 0.27f, 0}, {0.5f, 0.54f, 0.5f});
  m.Box(s.oak, {0, 0.3f, -0.252f}, {0.42f, 0.16f, 0.01f});
  m.Build(table, "BedsideTable");
  Collide(table, {0.5f, 0.54f, 0.5f}, {0, 0.27f, 0});

  // The clock hangs on the flat's root and not on the table, so its height repeats the table's
  // 0.54 m top. Moving or resizing the table means changing this too.
  SceneObject& clock = Placed(*f.root, "AlarmClock", {2.1f, 0.54f, 6.62f});
  Model body;
  body.Box(s.darkGrey, {0, 0.055f, 0}, {0.22f, 0.11f, 0.08f});
  body.Box(s.screenOff, {0, 0.055f, -0.041f}, {0.18f, 0.07f, 0.004f});
  body.Build(clock, "AlarmClock");
  Collide(clock, {0.22f, 0.11f, 0.08f}, {0, 0.055f, 0});
  SceneObject& digits = clock.AddChild("AlarmClockDigits");
  // The screen's front lies at -0.043, so the digits float a millimetre before it and are not
  // hidden inside it.
  digits.SetLocalPosition({0, 0.055f, -0.044f});
  // No text is set here. BuildDaylight hands this pointer to the Clock, so the main room has to be
  // built before the daylight.
  f.alarmDigits = &digits.AddComponent<TextMesh>([](TextMesh& t) {
    t.characterSize = 0.06f;
    t.color = Color::FromBytes(255, 86, 60);
    t.fontStyle = FontStyle::Bold;
  });
}

// The desk's top surface is at 0.73 + 0.02 = 0.75 m. The computer and the dollar stacks are placed
// in the flat's own space at that same height, so they do not follow if the desk is moved or
// raised.
void Desk(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& desk = Placed(*f.root, "Desk", {3.6f, 0, 6.58f});
  Model m;
  m.Box(s.oak, {0, 0.73f, 0}, {1.6f, 0.04f, 0.65f});
  m.Box(s.white, {-0.76f, 0.355f, 0}, {0.05f, 0.71f, 0.6f});
  m.Box(s.white, {0.76f, 0.355f, 0}, {0.05f, 0.71f, 0.6f});
  m.Box(s.darkGrey, {0.5f, 0.25f, 0.05f}, {0.2f, 0.45f, 0.45f});       // the tower
  m.Box(s.darkGrey, {-0.05f, 0.762f, -0.15f}, {0.44f, 0.02f, 0.14f});  // keyboard
  m.Box(s.darkGrey, {0.28f, 0.762f, -0.14f}, {0.06f, 0.02f, 0.1f});    // mouse
  m.Build(desk, "Desk");
  Collide(desk, {1.6f, 0.75f, 0.65f}, {0, 0.375f, 0});

  // The computer is the screen on the desk: looking at it and using it takes a seat. The model
  // on it follows the computer's level.
  SceneObject& computer = Placed(*f.root, "Computer", {3.55f, 0.75f, 6.72f});
  // One block serves every level, and it sits on the computer and not on a model, since the models
  // all start hidden and differ in size.
  Collide(computer, {0.9f, 0.56f, 0.2f}, {0, 0.28f, 0.04f});
  computer.SetTag("Action");
  f.computerModels = &BuildComputerModels(computer, s);
  f.computer = &computer;

  // Pushed back from the desk, a stride clear of the bed, so the player walks between them to the
  // bedside table.
  SceneObject& chair = Placed(*f.root, "DeskChair", {2.9f, 0, 5.55f}, 40);
  Model c;
  c.Box(s.darkGrey, {0, 0.46f, 0}, {0.48f, 0.07f, 0.46f});
  c.Box(s.darkGrey, {0, 0.8f, 0.22f}, {0.46f, 0.56f, 0.05f});
  c.Add(meshes::Cylinder(0.03f, 0.4f, 10), s.steel, {0, 0.23f, 0});
  c.Box(s.black, {0, 0.03f, 0}, {0.56f, 0.04f, 0.08f});
  c.Box(s.black, {0, 0.03f, 0}, {0.08f, 0.04f, 0.56f});
  c.Build(chair, "DeskChair");
  Collide(chair, {0.5f, 1.05f, 0.5f}, {0, 0.525f, 0});
}

void DollarStacks(Flat& f) {
  SceneObject& stacks = Placed(*f.root, "DollarStacks", {4.05f, 0.75f, 6.45f});
  for (int i = 0; i < 5; ++i) {
    Model m;
    m.Box(f.s.green, {0, 0.018f, 0}, {0.068f, 0.036f, 0.156f});
    // The band is 4 mm wider and 2 mm taller than the notes, so it shows round them instead of
    // flickering in the same plane.
    m.Box(f.s.paper, {0, 0.018f, 0}, {0.072f, 0.038f, 0.03f});
    SceneObject& stack = stacks.AddChild("DollarStack" + std::to_string(i));
    stack.SetLocalPosition({static_cast<float>(i) * 0.08f, 0, 0});
    m.Build(stack, "DollarStack");
    // Each stack is hidden by itself while the parent stays active, so switching on a child is
    // enough to show it.
    stack.SetActive(false);
  }
  f.dollarStacks = &stacks;
}

void GuitarOnStand(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& guitar = Placed(*f.root, "Guitar", {5.05f, 0, 6.62f});
  Model m;
  const Vec3 lean{-12, 0, 0};
  const Quat tilt = EulerToQuat(lean);
  // Turns a part's centre about the guitar's foot, while the angles given to each part turn it
  // about its own centre. Both are needed to lean the guitar as one piece: the head's centre, 1.24
  // m up, drops to about 1.21 m and shifts 0.26 m sideways.
  const auto at = [&](Vec3 p) { return tilt * p; };
  // A cylinder stands upright by default, so -102 is a quarter turn to set the disc on edge plus
  // the lean of -12.
  m.Add(meshes::Cylinder(0.19f, 0.09f, 24), s.walnut, at({0, 0.3f, 0}), {-102, 0, 0});
  m.Add(meshes::Cylinder(0.15f, 0.09f, 24), s.walnut, at({0, 0.56f, 0}), {-102, 0, 0});
  m.Add(meshes::Cylinder(0.055f, 0.095f, 16), s.black, at({0, 0.46f, 0}), {-102, 0, 0});
  m.Box(s.oak, at({0, 0.92f, 0}), {0.05f, 0.56f, 0.03f}, lean);
  m.Box(s.black, at({0, 1.24f, 0}), {0.08f, 0.14f, 0.03f}, lean);
  // The stand's foot and post skip the tilt, as they do not lean with the guitar.
  m.Box(s.black, {0, 0.06f, 0.02f}, {0.36f, 0.03f, 0.2f});
  m.Box(s.black, {0, 0.4f, 0.14f}, {0.03f, 0.8f, 0.03f}, {-8, 0, 0});
  m.Build(guitar, "Guitar");
  Collide(guitar, {0.42f, 1.3f, 0.3f}, {0, 0.65f, 0.05f});
  guitar.SetTag("Action");
  AudioSource& source = guitar.AddComponent<AudioSource>([](AudioSource& a) {
    a.SetPlayOnAwake(false);
    a.SetSpatialBlend(1);
    a.SetMinDistance(1.5f);
    a.SetMaxDistance(14);
  });
  FitGuitar(guitar, source);
}

void SofaCorner(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& sofa = Placed(*f.root, "Sofa", {4.1f, 0, 0.55f});
  Model m;
  m.Box(s.walnut, {0, 0.08f, 0}, {2.0f, 0.16f, 0.85f});
  m.Box(s.sofa, {0, 0.3f, 0.04f}, {1.8f, 0.22f, 0.74f});
  m.Box(s.sofa, {0, 0.62f, -0.32f}, {1.8f, 0.46f, 0.2f}, {-8, 0, 0});
  m.Box(s.sofa, {-0.95f, 0.4f, 0}, {0.14f, 0.5f, 0.85f});
  m.Box(s.sofa, {0.95f, 0.4f, 0}, {0.14f, 0.5f, 0.85f});
  m.Build(sofa, "Sofa");
  Collide(sofa, {2.0f, 0.9f, 0.85f}, {0, 0.45f, 0});

  // A stride clear of the sofa, so the player walks between them.
  SceneObject& table = Placed(*f.root, "CoffeeTable", {4.1f, 0, 1.95f});
  Model t;
  t.Box(s.walnut, {0, 0.4f, 0}, {1.0f, 0.04f, 0.5f});
  for (const float x : {-0.45f, 0.45f}) {
    for (const float z : {-0.2f, 0.2f}) t.Box(s.walnut, {x, 0.19f, z}, {0.04f, 0.38f, 0.04f});
  }
  t.Box(s.paper, {0.2f, 0.43f, 0.05f}, {0.22f, 0.02f, 0.3f}, {0, 12, 0});
  t.Build(table, "CoffeeTable");
  Collide(table, {1.0f, 0.42f, 0.5f}, {0, 0.21f, 0});

  // Lies with its underside on the floor and gets no collider here, unlike the furniture around
  // it.
  Shape(*f.root, "Rug", TiledBox({2.2f, 0.01f, 1.6f}), {4.1f, 0.005f, 1.9f}, s.rug);

  SceneObject& shelf = Placed(*f.root, "WallShelf", {4.1f, 1.55f, 0.2f});
  Model b;
  b.Box(s.oak, {0, 0, 0}, {1.6f, 0.03f, 0.26f});
  const Color bookColours[] = {Color::FromBytes(180, 70, 60), Color::FromBytes(60, 110, 150),
                               Color::FromBytes(230, 190, 90), Color::FromBytes(90, 140, 100)};
  // Heights repeat every three books and colours every four, so no two of the nine are alike. The
  // material's name uses the same i % 4 as the colour, so that one name always means one colour.
  for (int i = 0; i < 9; ++i) {
    const float height = 0.18f + 0.03f * static_cast<float>(i % 3);
    const MaterialPtr book = Surface("FlatBook" + std::to_string(i % 4), bookColours[i % 4]);
    b.Box(book, {-0.7f + 0.065f * static_cast<float>(i), 0.015f + height / 2, 0}, {0.05f, height, 0.18f});
  }
  b.Build(shelf, "WallShelf");
}

void Plant(Flat& f, const char* name, const Vec3& at) {
  const Surfaces& s = f.s;
  SceneObject& plant = Placed(*f.root, name, at);
  const MaterialPtr leaves = Surface("FlatLeaves", Color::FromBytes(84, 140, 80));
  Model m;
  m.Add(meshes::Cylinder(0.17f, 0.36f, 18), s.white, {0, 0.18f, 0});
  m.Add(meshes::Sphere(0.28f, 14, 10), leaves, {0, 0.65f, 0});
  m.Add(meshes::Sphere(0.2f, 12, 8), leaves, {0.12f, 0.9f, 0.05f});
  m.Add(meshes::Sphere(0.18f, 12, 8), leaves, {-0.1f, 0.95f, -0.06f});
  m.Build(plant, name);
  // Narrower than the lowest ball of leaves, which is 0.56 m across, so the player can brush into
  // the foliage but not the pot.
  Collide(plant, {0.4f, 1.0f, 0.4f}, {0, 0.5f, 0});
}

// The hands turn about the clock's own X axis, which points out of its face into the room.
void WallClock(Flat& f) {
  const Surfaces& s = f.s;
  // The half turn points the clock's +X west, away from the east wall, and its +Z to the right of
  // someone facing it.
  SceneObject& clock = Placed(*f.root, "WallClock", {kMainEast - kWall / 2 - 0.02f, 1.95f, 5.3f}, 180);
  Model face;
  face.Add(meshes::Cylinder(0.215f, 0.03f, 32), s.darkGrey, {0, 0, 0}, {0, 0, 90});
  face.Add(meshes::Cylinder(0.195f, 0.034f, 32), s.white, {0, 0, 0}, {0, 0, 90});
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(30.0f * static_cast<float>(i));
    const float length = i % 3 == 0 ? 0.035f : 0.018f;
    // Each mark is set on the circle by its angle and turned by the same angle, so its long side
    // points at the centre. Mark 0 is at the top; mark 3, at 90 degrees, has y = 0 and z = 0.165,
    // which is the three o'clock place.
    face.Box(s.black, {0.018f, 0.165f * std::cos(a), 0.165f * std::sin(a)}, {0.004f, length, 0.01f},
             {30.0f * static_cast<float>(i), 0, 0});
  }
  face.Build(clock, "WallClock");
  // Returns the pivot at the clock's centre, not the bar, so that turning it sweeps the hand
  // round. The bar is shifted by 0.4 of its length, leaving a tenth as a tail behind the pivot,
  // and points to twelve when unturned.
  const auto hand = [&](const char* name, float x, const Vec3& size) {
    SceneObject& pivot = clock.AddChild(name);
    pivot.SetLocalPosition({x, 0, 0});
    Shape(pivot, std::string(name) + "Bar", TiledBox(size), {0, size.y * 0.4f, 0}, s.black);
    return &pivot;
  };
  // The hands lie at different depths so that they pass without cutting into each other: the hour
  // hand's front is at 0.025 and the minute hand's back at 0.0255.
  f.hourHand = hand("HoursArrow", 0.022f, {0.006f, 0.11f, 0.018f});
  f.minuteHand = hand("MinutesArrow", 0.028f, {0.005f, 0.16f, 0.012f});
  clock.AddComponent<AudioSource>([](AudioSource& a) {
    a.SetClip(AudioClip::FindByName("ClockTick"));
    a.SetLoop(true);
    a.SetVolume(0.25f);
    a.SetSpatialBlend(1);
    a.SetMinDistance(0.6f);
    a.SetMaxDistance(7);
  });
}

}  // namespace

// Needs the flat's root and surfaces set beforehand. The pieces are all placed from the root, and
// the pointers stored on the way are what later steps read.
void BuildMainRoom(Flat& f) {
  Bed(f);
  BedsideTable(f);
  Desk(f);
  DollarStacks(f);
  GuitarOnStand(f);
  SofaCorner(f);
  Plant(f, "PlantMain", {0.45f, 0, 4.15f});
  WallClock(f);
  // Has to stay clear of the furniture's blocks: the coffee table's nearest corner, at x = 3.6 and
  // z = 2.2, is a little over a metre away.
  f.spawn = {3.0f, 0, 3.2f};
  f.spawnYaw = 32;
}

}  // namespace fl::flat
