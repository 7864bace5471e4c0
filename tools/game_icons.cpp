// Writes the game's icon at every size a desktop asks for, in the layout of the hicolor icon
// theme: OUT/hicolor/NxN/apps/NAME.png. The build runs it, so the installed icons are the
// window's own picture at each size.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/assets/assets.h"
#include "content/assets/png.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool Write(const std::filesystem::path& file, int size) {
  const std::vector<uint8_t> png = fl::assets::EncodePng(fl::assets::GameIcon(size));
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  return !png.empty() && !error && out.good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: game_icons OUT NAME\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (const int size : kSizes) {
    const std::string side = std::to_string(size);
    const auto file = out / "hicolor" / (side + "x" + side) / "apps" / (std::string(argv[2]) + ".png");
    if (!Write(file, size)) {
      std::fprintf(stderr, "game_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
