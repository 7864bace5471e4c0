/*
 * Gives each phone caption as a compile-time pair of views on literals, so nothing is allocated or
 * copied, and the constants are inline so that many sources can include them.
 */
#pragma once
// The phone's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText HoldToUnlock{"Press and hold to unlock", "Нажмите и удерживайте, чтобы разблокировать"};
inline constexpr LocalText AppBank{"Bank", "Банк"};
inline constexpr LocalText AppMessages{"Messages", "Сообщения"};
inline constexpr LocalText AppMarket{"Market", "Маркет"};
inline constexpr LocalText AppClips{"ZoraRezar", "ZoraRezar"};
inline constexpr LocalText AppMusic{"Zudarud", "Zudarud"};
inline constexpr LocalText AppDialer{"Phone", "Телефон"};
// Symbols fill both halves too, because LocalText does not fall back from one language to the
// other.
inline constexpr LocalText BackArrow{"‹", "‹"};
inline constexpr LocalText ClearDigit{"⌫", "⌫"};
inline constexpr LocalText CallKey{"Call", "Позвонить"};
inline constexpr LocalText CallDialFirst{"Dial a number first", "Сначала наберите номер"};
inline constexpr LocalText CallNoAnswer{"No one answers", "Никто не отвечает"};

}  // namespace fl::text
