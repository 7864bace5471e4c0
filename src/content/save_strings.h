#pragma once
// The pause screen's texts for the position file, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText SavePosition{"Save position", "Сохранить позицию"};
inline constexpr LocalText LoadPosition{"Load position", "Загрузить позицию"};
inline constexpr LocalText PositionSaved{"Position saved", "Позиция сохранена"};
inline constexpr LocalText PositionNotSaved{"The position could not be saved", "Не удалось сохранить позицию"};
inline constexpr LocalText PositionLoaded{"Position loaded", "Позиция загружена"};
inline constexpr LocalText NoSavedPosition{"No saved position yet", "Сохранённой позиции пока нет"};
inline constexpr LocalText SaveUnreadable{"The saved position could not be read", "Сохранённую позицию не прочитать"};

}  // namespace fl::text
