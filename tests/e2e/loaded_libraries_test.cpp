// Each way of running loads only what it uses: a headless game draws and plays nothing, so it
// maps neither the window nor the sound libraries (nor the display servers and sound servers they
// pull in); an off-screen one draws but plays nothing. Read from the running game's memory map,
// in the game scene, where every part of the game has been built.
#include <fstream>
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

using namespace fl::e2e;

std::vector<std::string> MappedLibraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> names;
  std::string line;
  while (std::getline(maps, line)) {
    const size_t slash = line.rfind('/');
    if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
      names.push_back(line.substr(slash + 1));
  }
  return names;
}

bool Maps(const std::vector<std::string>& mapped, const std::string& prefix) {
  for (const std::string& name : mapped) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

struct ModeCase {
  const char* mode;
  std::vector<const char*> absent, present;
};

class LoadedLibraries : public Headless, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LoadedLibraries, AModeMapsOnlyWhatItUses) {
  const ModeCase& c = GetParam();
  LiveRun run(data(), c.mode);
  for (const char* line : {"setpref Lang int 0", "restart", "call LaunchControl.LoadMenu", "frames 70"}) {
    ASSERT_EQ(run.Do(line), "ok") << line;
  }
  ASSERT_EQ(run.Do("scene"), "\"Game\"");
  const std::vector<std::string> mapped = MappedLibraries(run.pid());
  ASSERT_TRUE(Maps(mapped, "libc.so")) << "the map of the game could not be read";
  for (const char* library : c.absent) EXPECT_FALSE(Maps(mapped, library)) << library << " is loaded";
  for (const char* library : c.present) EXPECT_TRUE(Maps(mapped, library)) << library << " is not loaded";
  EXPECT_EQ(run.Do("quit"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Modes, LoadedLibraries,
                         ::testing::Values(ModeCase{"--headless",
                                                    {"libSDL2", "libopenal", "libX11", "libwayland-client", "libpulse",
                                                     "libasound", "libsndfile"},
                                                    {}},
                                           ModeCase{"--offscreen", {"libopenal", "libsndio"}, {"libSDL2"}}));

}  // namespace
