#include "platform/core/float_chars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <version>

namespace fl {
namespace {

// strtod reads more than from_chars does: blanks and a plus sign before the number, and
// hexadecimal after "0x", where from_chars stops at the "x".
template <typename T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
  // The range need not end in a NUL, which strtod requires, hence the copy.
  std::string text(first, last);
  const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  // Letters pass so that "inf" and "nan" reach strtod; a lone "-", a blank or a plus sign fails
  // here.
  if (text.size() == sign || !(std::isdigit(static_cast<unsigned char>(text[sign])) || text[sign] == '.' ||
                               std::isalpha(static_cast<unsigned char>(text[sign])))) {
    return {first, std::errc::invalid_argument};
  }
  // Cut after the zero: "-0x1F" becomes "-0", so the result is -0 and stops at the "x".
  if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
    text.resize(sign + 1);
  }
  // The strto functions set errno on a range error but never clear it.
  errno = 0;
  char* end = nullptr;
  T parsed = 0;
  // Going through double would round twice and could miss the nearest float.
  if constexpr (sizeof(T) == sizeof(float)) {
    parsed = std::strtof(text.c_str(), &end);
  } else {
    parsed = std::strtod(text.c_str(), &end);
  }
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // ERANGE may also come with a usable subnormal, so only infinity or zero counts as out of range.
  // The value stays untouched on every failure.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

// All or nothing: text that does not fit writes nothing, and no terminating NUL is added.
std::to_chars_result Copy(const char* text, char* first, char* last) {
  const size_t n = std::strlen(text);
  if (static_cast<size_t>(last - first) < n) return {last, std::errc::value_too_large};
  std::memcpy(first, text, n);
  return {first + n, std::errc()};
}

bool ReadsBack(const char* text, float value) { return std::strtof(text, nullptr) == value; }

// The fewest decimals after the point that read back as the value.
void ShortestFixed(float value, char (&out)[128]) {
  // The smallest subnormal, about 1.4e-45, needs 45 decimals; the largest float with 59 still fits
  // in 128 characters.
  for (int decimals = 0; decimals < 60; ++decimals) {
    std::snprintf(out, sizeof out, "%.*f", decimals, static_cast<double>(value));
    if (ReadsBack(out, value)) return;
  }
}

// The fewest significant digits that read back as the value, in scientific form.
void ShortestScientific(float value, char (&out)[128]) {
  // Nine significant digits identify any float; the precision passed is one less because the
  // leading digit is not counted.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(out, sizeof out, "%.*e", digits - 1, static_cast<double>(value));
    if (ReadsBack(out, value)) return;
  }
}

const char* NonFinite(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

}  // namespace

namespace detail {

std::from_chars_result PrintfFromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value);
}

std::from_chars_result PrintfFromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value);
}

std::to_chars_result PrintfToChars(char* first, char* last, float value) {
  if (!std::isfinite(value)) return Copy(NonFinite(value), first, last);
  char fixed[128];
  char scientific[128];
  ShortestFixed(value, fixed);
  ShortestScientific(value, scientific);
  // A tie goes to fixed: 10000 stays "10000" against "1e+04", while 100000 becomes "1e+05".
  return Copy(std::strlen(scientific) < std::strlen(fixed) ? scientific : fixed, first, last);
}

std::to_chars_result PrintfFixedToChars(char* first, char* last, float value) {
  // NaN never equals itself, so the read-back search could not succeed for it.
  if (!std::isfinite(value)) return Copy(NonFinite(value), first, last);
  char fixed[128];
  ShortestFixed(value, fixed);
  return Copy(fixed, first, last);
}

}  // namespace detail

#if defined(__cpp_lib_to_chars)

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

std::to_chars_result FixedFloatToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value, std::chars_format::fixed);
}

#else

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return detail::PrintfFromChars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return detail::PrintfFromChars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return detail::PrintfToChars(first, last, value);
}

std::to_chars_result FixedFloatToChars(char* first, char* last, float value) {
  return detail::PrintfFixedToChars(first, last, value);
}

#endif

}  // namespace fl
