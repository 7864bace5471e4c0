#pragma once
// Floating-point numbers to and from text the way <charconv> does it (no locale, no leading
// blanks or plus sign; the shortest text that reads back the same number), for every standard
// library: where the library lacks the floating-point forms (the web build's), printf and strtod
// stand in with the same results.
#include <charconv>
#include <system_error>

namespace fl {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
// The shortest text that reads back as the same float, fixed or scientific, whichever is shorter.
std::to_chars_result FloatToChars(char* first, char* last, float value);
// The shortest fixed-point text that reads back as the same float.
std::to_chars_result FixedFloatToChars(char* first, char* last, float value);

namespace detail {
// The stand-ins on printf and strtod, built everywhere so they can be checked against <charconv>.
std::from_chars_result PrintfFromChars(const char* first, const char* last, float& value);
std::from_chars_result PrintfFromChars(const char* first, const char* last, double& value);
std::to_chars_result PrintfToChars(char* first, char* last, float value);
std::to_chars_result PrintfFixedToChars(char* first, char* last, float value);
}  // namespace detail

}  // namespace fl
