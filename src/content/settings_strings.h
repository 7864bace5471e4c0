/*
 * Holds the settings panel's captions as compile-time LocalText pairs: the names of the settings,
 * the values a setting can show, and the panel's buttons and hint. They carry no behaviour, so the
 * order here decides nothing.
 */
#pragma once
// The settings panel's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText QualityLow{"Low", "Низкие"};
inline constexpr LocalText QualityMedium{"Medium", "Средние"};
inline constexpr LocalText QualityHigh{"High", "Высокие"};
inline constexpr LocalText FullScreenOn{"On", "Вкл."};
inline constexpr LocalText FullScreenOff{"Off", "Выкл."};
// A language is named the same in either language of the interface.
inline constexpr LocalText LanguageEnglish{"English", "English"};
inline constexpr LocalText LanguageRussian{"Russian", "Русский"};

inline constexpr LocalText SettingResolution{"Resolution", "Разрешение"};
inline constexpr LocalText SettingFullScreen{"Full screen", "Полный экран"};
inline constexpr LocalText SettingQuality{"Graphics", "Графика"};
inline constexpr LocalText SettingLanguage{"Language", "Язык"};
inline constexpr LocalText SettingVolume{"Volume", "Громкость"};
inline constexpr LocalText SettingSensitivity{"Look sensitivity", "Чувствительность"};
inline constexpr LocalText SettingTouchSensitivity{"Touch look", "Обзор пальцем"};
inline constexpr LocalText ApplySettings{"Apply", "Применить"};
// This sentence describes when settings are stored, so it has to change together with that
// behaviour. The Russian half quotes the caption of ApplySettings, so a new caption there has to
// be repeated here.
inline constexpr LocalText SettingsHint{
    "Volume and sensitivity are kept at once; the rest on Apply",
    "Громкость и чувствительность сохраняются сразу, остальное - по кнопке «Применить»"};
inline constexpr LocalText StepBack{"<", "<"};
inline constexpr LocalText StepOn{">", ">"};

}  // namespace fl::text
