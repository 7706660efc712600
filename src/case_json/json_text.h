#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace karvela::case_json {

// The tool's output is written as text directly, without a JSON tree: a batch with its lines is
// millions of numbers.

// The shortest text that reads back to the same double, with a point whatever the locale. A
// whole number keeps a ".0" so that it still reads as a floating-point value. Never called with
// inf or nan (the scan refuses them); they would become null, as JSON has no word for them.
void AppendNumber(std::string& out, double value);

// The numbers as a JSON array, each written as AppendNumber writes it.
void AppendNumbers(std::string& out, std::span<const double> values);

void AppendInteger(std::string& out, std::int64_t value);

// A JSON string: quoted, with quotes, backslashes and control characters escaped. The texts are
// the program's own UTF-8 and pass unchanged otherwise.
void AppendString(std::string& out, std::string_view text);

}  // namespace karvela::case_json
