#pragma once

#include <optional>
#include <string_view>

namespace karvela {

// Numbers stored in the program's files always use a decimal point, whatever the user's locale.
// Both readers skip blanks and tabs and take a sign, digits, a point, digits and an exponent.

// The number at the start of a value: the longest prefix that forms a number is taken and the
// rest ignored, so "70.3 GPa" reads 70.3. A text that does not begin with a number reads 0.
// Nothing only when the number does not fit in a double ("1e999").
std::optional<double> ReadLeadingNumber(std::string_view text);

// A value that must be a number as a whole, blanks around it allowed: "12", " -3.5 ", "1e3".
// Nothing for anything else ("12abc", "1,5", "", "1e999").
std::optional<double> ReadStoredNumber(std::string_view text);

}  // namespace karvela
