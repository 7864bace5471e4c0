#pragma once
// The object messages of the game: each name declared once, with what it asks of the object that
// receives it. Senders use these constants, never a loose string.
#include <string_view>

namespace fl::msg {

// The player uses the object the crosshair is on; a wall takes the roller's colour index with it.
inline constexpr std::string_view kAction = "Action";
// The phone or the fridge screen closes.
inline constexpr std::string_view kOnClose = "OnClose";
// A task screen (sleep, washing, toilet) closes without doing its task.
inline constexpr std::string_view kCancel = "Cancel";
// The tool wheel, the colour picker or the desktop closes.
inline constexpr std::string_view kDisable = "Disable";
// The head bob reached a footfall.
inline constexpr std::string_view kFootSteps = "FootSteps";

}  // namespace fl::msg
