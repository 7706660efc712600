#pragma once

#include <span>
#include <string>
#include <string_view>

namespace karvela {

// Writes a number in a picture format, the way every label and report of the program shows
// numbers. Supported pictures:
//   "0", "0.0" ... "0.000000"   fixed decimals, at least one integer digit
//   "#0", "#0.00", "#0.0000"    the same (the "#" adds nothing before a single "0")
//   "0.00E+0", "0.0000E+0"      one integer digit, the decimals, "E", the exponent's sign always
//                               and as few exponent digits as needed: 1.23E-3, 2.50E+4
//   "#0.00E+00", "#0.0000E+00"  the same with at least two exponent digits: 1.23E-03
// Halves round away from zero on the value's 15-significant-digit decimal form, so binary noise
// (2.675 stored as 2.67499999...) does not decide the last digit. A value that rounds to zero is
// written without a minus. The decimal separator is the caller's (the user's locale). Non-finite
// values and unknown pictures give the empty text: they never reach a label.
std::string FormatNumber(double value, std::string_view picture, char decimalSeparator);

// Appends the value in two pictures, as FormatNumber writes it in each, finding the value's
// digits once: a result label and its tooltip. Nothing is appended for a non-finite value or in
// an unknown picture.
void AppendNumberTwice(double value, std::string_view firstPicture, std::string& first,
                       std::string_view secondPicture, std::string& second, char decimalSeparator);

// The general number format: up to 15 significant digits, no trailing zeros, no decimal
// separator for whole numbers; exponent form "1.5E-06" / "2E+15" when the decimal exponent is
// below -4 or 15 and above (as printf's %.15G). Zero, also a negative zero, is "0". Non-finite
// values give the empty text.
std::string FormatGeneral(double value, char decimalSeparator);

// Appends FormatGeneral(value) to out without allocating a temporary: the 2001-line deflection
// text is built with it on every recalculation.
void AppendGeneral(std::string& out, double value, char decimalSeparator);

// Appends every value in the general format, each followed by CR LF (a non-finite value leaves
// its line empty). Faster than AppendGeneral per value: the deflection line of every
// recalculation is written with it.
void AppendGeneralLines(std::string& out, std::span<const double> values, char decimalSeparator);

}  // namespace karvela
