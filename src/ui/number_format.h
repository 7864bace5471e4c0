#pragma once
// The game's one way of writing numbers on labels, the same in both languages: thousands grouped
// with a comma, a point before the decimals ("10,000.0", "10.00").
#include <string>

namespace fl {

// "N0", "N1", "N2": fixed point with groups and 0, 1 or 2 decimals, halves rounded away from zero.
std::string FormatN(float value, int decimals);
inline std::string FormatN0(float value) { return FormatN(value, 0); }
inline std::string FormatN1(float value) { return FormatN(value, 1); }
inline std::string FormatN2(float value) { return FormatN(value, 2); }

// The plain and general forms: the shortest decimal text that reads back as the same 32-bit
// float, without groups or exponent ("163.5", "0.25", "10").
std::string FormatPlain(float value);

}  // namespace fl
