#pragma once

#include <optional>
#include <string_view>

#include "case_json/case_input.h"

namespace karvela::cli {

// The common case read straight from its text, without building a JSON tree: "support", "E",
// "Ix", "Zx", "L", "Y", up to three "loads" and a "check" with limits only. Anything else (a
// "section", a case file's fields, an escape or a byte outside ASCII in a text, a field given
// twice, a value the input check refuses, text that is not JSON) gives nothing: the caller then
// reads the case with ReadCaseText, which reads every form and words what is wrong. What it
// gives is what ReadCaseText gives for the same text, field for field, number for number.
std::optional<case_json::CheckedCase> ReadPlainCase(std::string_view text);

// Whether ReadPlainCase reads the text, found without making the case: for a check that only
// needs to know the text is a good case.
bool IsPlainCase(std::string_view text);

}  // namespace karvela::cli
