#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "beam/beam_solution.h"
#include "case_json/bad_input.h"
#include "case_json/beam_input.h"

namespace karvela::python {

// One case's answer: the JSON text karvela-calc writes for it, and for a general beam its model
// and solution, from which values anywhere and finer lines are taken.
struct Answer {
    std::string text;
    std::shared_ptr<const case_json::BeamCaseInput> beam;
    std::shared_ptr<const beam::Solution> solution;
};

// Reads, checks and answers one case text exactly as karvela-calc does (the same readers, the
// same calculation, the same writing), `index` naming it in the messages. Needs no interpreter:
// the caller may let go of the GIL. Throws case_json::BadInput with the tool's message.
Answer AnswerCase(std::string_view text, std::size_t index, bool lines);

// The message karvela-calc gives for a file holding exactly `text`, which AnswerCase refused with
// `fault`: the same words, the offset of a syntax error counted as the tool counts it.
std::string ToolMessage(std::string_view text, const case_json::BadInput& fault);

// The cases on `jobs` threads (at most one per case), each answer in its case's place. All are
// read before any is trusted: bad input throws the BadInput of the first bad case in order, as
// the tool refuses a batch as a whole. Other failures (out of memory) are thrown as they came.
std::vector<Answer> AnswerCases(const std::vector<std::string>& texts, bool lines, unsigned jobs);

}  // namespace karvela::python
