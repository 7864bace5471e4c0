#pragma once
#include <string>
#include <string_view>

namespace fl {

// Code points of UTF-8 text; each malformed sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// Drops the last code point (for backspace).
void PopLastCodePoint(std::string& text);

}  // namespace fl
