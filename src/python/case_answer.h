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

// One case's answer: the JSON text karvela-calc writes for it, and for a general beam its model,
// from whose solution values anywhere and finer lines are taken.
struct Answer {
    std::string text;
    bool isBeam = false;
    // The beam and its solution when at hand. A batch keeps only the case's text: a model and
    // its solution are kilobytes, and a hundred thousand of them take longer to hold than to
    // make again for the few whose values are asked.
    std::string caseText;
    mutable std::shared_ptr<const case_json::BeamCaseInput> beam;
    mutable std::shared_ptr<const beam::Solution> solution;
};

// The model and the solution of a general beam's answer, read and solved again when not kept:
// the reader and the solver give the same numbers every time. Not for two threads at once on
// one answer.
const case_json::BeamCaseInput& BeamOf(const Answer& answer);
const beam::Solution& SolutionOf(const Answer& answer);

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
std::vector<Answer> AnswerCases(std::vector<std::string> texts, bool lines, unsigned jobs);

}  // namespace karvela::python
