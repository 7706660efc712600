#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "case_json/case_input.h"
#include "cli/input_source.h"

namespace karvela::cli {

// What the input held: one case object, or an array of them (a batch).
struct InputShape {
    bool isArray = false;
    std::size_t caseCount = 0;
};

// A case holds a few fields, loads and dimensions. The bound leaves room for a wrong case to be
// read and named, and keeps an absurd one (an array of a million numbers) from taking memory or
// time; kMaxCaseDepth bounds its nesting alike. An object or array of a case with more members is
// bad input.
inline constexpr std::size_t kMaxCaseMembers = 100;

// Called with each case as soon as it is read and checked, with its index counted from 0.
using CaseSink = std::function<void(std::size_t index, case_json::CheckedCase&& checked)>;

// Reads the input one case at a time: a JSON tree is built for the case being read only, never
// for the batch, so memory does not grow with the number of cases. A field given twice, nesting
// deeper than a case has, or a container with more members than a case holds is bad input too.
// Throws BadInput with the one-line message: "case 3: loads[0].case: ..." for a case, "input is
// not valid JSON: ..." for the text.
InputShape ReadCases(InputReader& reader, const CaseSink& onCase);

// Reads the text of one case of a batch, as ReadCases reads it there: `index` is its place in the
// batch and `offset` where its text begins in the input, for the messages. Throws BadInput.
case_json::CheckedCase ReadCaseText(std::string_view text, std::size_t index, std::size_t offset);

}  // namespace karvela::cli
