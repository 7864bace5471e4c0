// What the flat is made of: light oak floors, warm off-white walls with one sage wall, pale
// tiles in the bathroom and grey ones in the kitchen, oak and walnut furniture.
#include "assembly/flat.h"
#include "kit/flat_build.h"

namespace fl::flat {
namespace {

constexpr Color kWhite = Color::FromBytes(255, 255, 255);

}  // namespace

Surfaces MakeSurfaces() {
  Surfaces s;
  s.floorWood = Surface("FlatFloorWood", Color::FromBytes(255, 236, 214), "Floor", 0.8f);
  s.kitchenTiles = Surface("FlatKitchenTiles", Color::FromBytes(150, 156, 164), "Tiles", 1.6f);
  s.bathTiles = Surface("FlatBathTiles", Color::FromBytes(120, 150, 166), "Tiles", 2.0f);
  // Plaster is plain: its grain is too fine to see from across a room, and a texture on the
  // biggest surfaces of the flat would cost the renderer more than anything else it draws.
  s.ceiling = Surface("FlatCeiling", Color::FromBytes(246, 246, 243));
  // Light bounces up from the floor: a ceiling lit only from above would look grey.
  s.ceiling->emissionColor = Color(0.08f, 0.08f, 0.08f, 1);
  s.wallWarm = Surface("FlatWallWarm", Color::FromBytes(246, 238, 226));
  s.wallAccent = Surface("FlatWallAccent", Color::FromBytes(176, 196, 170));
  s.wallHall = Surface("FlatWallHall", Color::FromBytes(236, 226, 206));
  s.wallBath = Surface("FlatWallBath", Color::FromBytes(214, 238, 240), "Tiles", 1.6f);
  s.oak = Surface("FlatOak", Color::FromBytes(255, 238, 214), "Wood", 1.2f);
  s.walnut = Surface("FlatWalnut", Color::FromBytes(150, 110, 84), "Wood", 1.2f);
  s.white = Surface("FlatWhite", Color::FromBytes(242, 242, 238));
  s.darkGrey = Surface("FlatDarkGrey", Color::FromBytes(62, 66, 74));
  s.steel = Surface("FlatSteel", Color::FromBytes(214, 218, 222), "Metal", 1.0f);
  s.marble = Surface("FlatMarble", kWhite, "Marble", 1.0f);
  s.bedding = Surface("FlatBedding", Color::FromBytes(236, 238, 244), "Fabric", 1.5f);
  s.blanket = Surface("FlatBlanket", Color::FromBytes(92, 122, 176), "Fabric", 1.5f);
  s.pillow = Surface("FlatPillow", Color::FromBytes(250, 248, 244), "Fabric", 2.0f);
  s.sofa = Surface("FlatSofa", Color::FromBytes(204, 120, 84), "Fabric", 1.5f);
  s.rug = Surface("FlatRug", Color::FromBytes(226, 214, 196), "Carpet", 0.8f);
  s.glass = Surface("FlatGlass", Color(0.7f, 0.85f, 0.92f, 0.35f));
  s.screenOff = Surface("FlatScreen", Color::FromBytes(20, 22, 28));
  s.screenGlow = Glow("FlatScreenGlow", Color::FromBytes(54, 98, 170));
  s.bulbOff = Surface("FlatBulbOff", Color::FromBytes(230, 226, 214));
  s.bulbOn = Glow("FlatBulbOn", Color::FromBytes(255, 236, 190));
  s.brass = Surface("FlatBrass", Color::FromBytes(214, 174, 92));
  s.black = Surface("FlatBlack", Color::FromBytes(28, 28, 32));
  s.green = Surface("FlatMoney", Color::FromBytes(120, 176, 110));
  s.paper = Surface("FlatPaper", Color::FromBytes(250, 248, 240));
  return s;
}

}  // namespace fl::flat
