#pragma once

#include <optional>
#include <string_view>

namespace karvela {

// Reads the number at the start of a value stored in one of the program's files. Numbers there
// always use a decimal point, whatever the user's locale. Leading blanks and tabs are skipped; the
// longest prefix that forms a number (sign, digits, point, digits, exponent) is taken and the rest
// ignored, so "70.3 GPa" reads 70.3. A text that does not begin with a number reads 0. Nothing
// only when the number does not fit in a double ("1e999").
std::optional<double> ReadLeadingNumber(std::string_view text);

}  // namespace karvela
