#pragma once
// The one small file the game keeps besides the preference store: the player's position, as a
// JSON document in the "Data" folder of the game's data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

class SaveSystem {
 public:
  static constexpr std::string_view kFileName = "data.corvanhale";

  // The running game's data folder followed by "/Data/".
  static const std::string& SAVE_FOLDER();
  // Puts the save file under another data folder; an empty path goes back to the game's own.
  static void UseDataPath(const std::filesystem::path& dataPath);

  static void Init();
  // The whole file is replaced at once: a crash while writing leaves the old file as it was.
  // Returns whether the file now holds the text.
  static bool Save(const std::string& saveString);
  // The whole content of the file, or nothing when there is no file.
  static std::optional<std::string> Load();
  static std::filesystem::path File();
};

}  // namespace fl
