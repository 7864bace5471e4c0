/*
 * Writes floats as label text by working on decimal digits rather than on the binary value.
 * FormatPlain gives the digits, and Formatted cuts or rounds them, groups the whole part and adds
 * the sign. The public forms differ in the number of decimals, in rounding and in the dollar sign.
 * Those without a language argument ask CurrentLanguage.
 */
#include "ui/number_format.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/float_chars.h"
#include "settings/language_manager.h"

namespace fl {
namespace {

std::string NonFinite(float value) {
  // NaN goes first: it fails the comparison below and would come out as "-Infinity".
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// Adds one to the last digit of a string of digits, carrying to the left.
void CarryOne(std::string& digits) {
  // Trailing nines turn to zeros until a digit can take the one: "199" becomes "200".
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  // Only nines, or no digits at all, get here, and the string grows by one: "99" becomes "100".
  digits.insert(digits.begin(), '1');
}

struct Separators {
  std::string_view group;
  std::string_view decimal;
};

// A Russian group never ends a line on its own: the space between groups is a no-break one.
Separators SeparatorsOf(int language) {
  if (language == kRussian) return {"\u00A0", ","};
  return {",", "."};
}

std::string Formatted(float value, int decimals, int language, bool rounded);

std::string Grouped(const std::string& whole, std::string_view separator) {
  std::string out;
  const size_t n = whole.size();
  for (size_t i = 0; i < n; ++i) {
    // Counts the digits still to come: "1234567" gets a separator before the 2 and the 5, never in
    // front of the first digit.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out.push_back(whole[i]);
  }
  return out;
}

}  // namespace

std::string FormatPlain(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  const auto r = FixedFloatToChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

std::string FormatN(float value, int decimals) { return FormatN(value, decimals, CurrentLanguage()); }

std::string FormatN(float value, int decimals, int language) { return Formatted(value, decimals, language, true); }

std::string FormatShort(float value, int language) {
  if (!std::isfinite(value)) return NonFinite(value);
  const std::string plain = FormatPlain(value);
  const size_t point = plain.find('.');
  // "2.5" has its point at 1 and a size of 3, which leaves 1 decimal. Formatted stops at 9, so a
  // longer fraction is rounded there.
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
  return Formatted(value, decimals, language, true);
}

std::string FormatPaid(float value, int language) { return Formatted(value, 2, language, false) + " $"; }
std::string FormatPaid(float value) { return FormatPaid(value, CurrentLanguage()); }

std::string FormatMoney(float value, int language) { return Formatted(value, 2, language, true) + " $"; }
std::string FormatMoney(float value) { return FormatMoney(value, CurrentLanguage()); }

WrittenBothWays MoneyBothWays(float value) { return {FormatMoney(value, kEnglish), FormatMoney(value, kRussian)}; }

FilledText FilledBothWays(const LocalText& pattern, std::initializer_list<WrittenBothWays> values) {
  // These views borrow the strings in values, which outlive both calls to Filled.
  std::vector<std::string_view> en, ru;
  for (const WrittenBothWays& v : values) {
    en.push_back(v.en);
    ru.push_back(v.ru);
  }
  return {Filled(pattern.en, std::span<const std::string_view>(en)),
          Filled(pattern.ru, std::span<const std::string_view>(ru))};
}

namespace {

std::string Formatted(float value, int decimals, int language, bool rounded) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals);
  // Round the decimal text the player would read, not the binary value behind it: 2.675 shows
  // as 2.68.
  std::string text = FormatPlain(std::fabs(value));
  const size_t point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  // Decided before the resize below drops the deciding digit. The size test keeps the index inside
  // the fraction: "5" at two decimals has no third digit to look at.
  const bool roundUp = rounded && fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  if (roundUp) {
    std::string digits = whole + fraction;
    CarryOne(digits);
    // Split from the right, because the carry may have lengthened the whole part: 9.999 at two
    // decimals goes from "999" to "1000", then to "10" and "00".
    whole = digits.substr(0, digits.size() - decimals);
    fraction = digits.substr(digits.size() - decimals);
  }
  // Tested on the final digits, so -0.001 at two decimals reads "0.00", without a minus.
  const bool zero =
      whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  const Separators separators = SeparatorsOf(language);
  out += Grouped(whole, separators.group);
  if (decimals > 0) out += std::string(separators.decimal) + fraction;
  return out;
}

}  // namespace

}  // namespace fl
