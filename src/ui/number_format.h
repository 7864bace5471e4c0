#pragma once
// The game's one way of writing numbers on labels, in the way the language writes them: English
// groups thousands with a comma and puts a point before the decimals ("1,234,567.50"), Russian
// groups them with a no-break space and writes a decimal comma ("1 234 567,50"). The plain form is
// the same in both.
#include <initializer_list>
#include <string>

#include "content/strings.h"

namespace fl {

// "N0", "N1", "N2": fixed point with groups and 0, 1 or 2 decimals, halves rounded away from zero,
// in the given language (0 English, 1 Russian; any other reads as English) or the one in effect.
std::string FormatN(float value, int decimals, int language);
std::string FormatN(float value, int decimals);
inline std::string FormatN0(float value) { return FormatN(value, 0); }
inline std::string FormatN1(float value) { return FormatN(value, 1); }
inline std::string FormatN2(float value) { return FormatN(value, 2); }
inline std::string FormatN2(float value, int language) { return FormatN(value, 2, language); }

// An amount that is paid out as it stands: two decimals cut down to the cent, never rounded up,
// and the dollar sign after it ("99.99 $" for 99.999): what is shown is no more than what comes.
std::string FormatPaid(float value, int language);
std::string FormatPaid(float value);

// A sum of money, written one way wherever the game shows one: two decimals, halves rounded away
// from zero, and the dollar sign after a space ("1,234.50 $"; "1 234,50 $" in Russian).
std::string FormatMoney(float value, int language);
std::string FormatMoney(float value);

// A value written in each language's way, for a blank of a text shown in both.
struct WrittenBothWays {
  std::string en;
  std::string ru;
};
WrittenBothWays MoneyBothWays(float value);
// The same text in both languages: a value that does not change with the language.
inline WrittenBothWays SameBothWays(std::string text) { return {text, text}; }
// Fills the blanks of a text in each language with the value as that language writes it.
FilledText FilledBothWays(const LocalText& pattern, std::initializer_list<WrittenBothWays> values);

// The plain form written the language's way: as short as the value allows, groups and decimal
// mark as the language writes them ("2.5" in English, "2,5" in Russian; "1,000").
std::string FormatShort(float value, int language);

// The plain and general forms: the shortest decimal text that reads back as the same 32-bit
// float, without groups or exponent ("163.5", "0.25", "10").
std::string FormatPlain(float value);

}  // namespace fl
